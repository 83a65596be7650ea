// Small table classes for the table tests.
#include "tests/framework/data/SheetTables.h"

namespace Lurix::testing_tables {

// Gives the test tables their registered type names and builds table JSON for them, whose type
// text is passed in by the caller.
ENGINE_TYPE_DEFINE(NumberRowData, "Lurix.Test.NumberRowData")
ENGINE_TYPE_DEFINE(NumberSheetData, "Lurix.Test.NumberSheetData")
ENGINE_TYPE_DEFINE(LadderSheetData, "Lurix.Test.LadderSheetData")
ENGINE_TYPE_DEFINE(BaseNumberSheetData, "Lurix.Test.BaseNumberSheetData")
ENGINE_TYPE_DEFINE(DerivedNumberSheetData, "Lurix.Test.DerivedNumberSheetData")

engine::Json TableJson(const std::string& type, const std::string& name, const std::vector<int32_t>& keys) {
    engine::Json rows = engine::Json::array();
    // The amount is the row's position, so rows with equal keys stay distinguishable: keys 5, 5
    // get amounts 0 and 1.
    for (size_t i = 0; i < keys.size(); ++i) {
        rows.push_back({{"key", keys[i]}, {"amount", static_cast<int32_t>(i)}, {"label", name}});
    }
    return {{"type", type}, {"name", name}, {"rows", rows}};
}

}  // namespace Lurix::testing_tables
