// The game's table classes: registered by full name, with the columns their readers use.
#include <gtest/gtest.h>

#include "game/base/tables/GameTables.h"

namespace Lurix {
namespace {

// One table class: its registered name, the name of its row type, and the columns in the order
// columnNames must return them.
struct TableCase {
    const char* table;
    const char* row;
    std::vector<std::string> columns;
};

TEST(GameTables, RegisteredWithTheirColumns) {
    const TableCase cases[] = {
        {"Lurix.ItemSheetData",
         "Lurix.ItemRowData",
         {"key", "name", "initNum", "num", "price", "spriteName", "spriteNameSmall", "gaTag"}},
        {"Lurix.OpenSheetData", "Lurix.OpenRowData", {"key", "func", "condition", "parameter"}},
        {"Lurix.RateSheetData", "Lurix.RateRowData", {"key", "appear", "parameter"}},
        {"Lurix.Adjust_statisticsSheetData",
         "Lurix.Adjust_statisticsRowData",
         {"key", "type", "value", "token"}},
    };
    for (const TableCase& c : cases) {
        const engine::TypeInfo* type = engine::TypeInfo::Find(c.table);
        ASSERT_NE(type, nullptr) << c.table;
        // The object is made from the type found by name, without naming its class; the cast gives
        // null when that class is not a table.
        auto table = std::dynamic_pointer_cast<VSheetDataBase>(type->Create());
        ASSERT_NE(table, nullptr) << c.table;
        EXPECT_EQ(table->rowType().fullName(), c.row);
        EXPECT_EQ(table->columnNames(), c.columns) << c.table;
    }
}

TEST(GameTables, RateParameterIsAListOfIntLists) {
    // One row with key 3 whose parameter holds two lists, {15, 3} and {30, 4}, each wrapped in an
    // object with a list member.
    const engine::Json asset = {
        {"type", "Lurix.RateSheetData"},
        {"name", "Rate"},
        {"rows", {{{"key", 3}, {"appear", 3}, {"parameter", {{{"list", {15, 3}}}, {{"list", {30, 4}}}}}}}}};
    auto rate = std::dynamic_pointer_cast<RateSheetData>(VSheetDataBase::FromJson(asset));
    ASSERT_NE(rate, nullptr);
    const auto row = rate->GetRowData(3, false);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->parameter.size(), 2u);
    EXPECT_EQ(row->parameter[1].list, (std::vector<int32_t>{30, 4}));

    RateRowData cell;
    std::string error;
    // The text form of the same cell: semicolons part the lists and commas the numbers, so
    // "15,3;30,4" must give the same value as the JSON row.
    ASSERT_TRUE(rate->SetCell(cell, "parameter", "15,3;30,4", error)) << error;
    EXPECT_EQ(cell.parameter, row->parameter);
}

}  // namespace
}  // namespace Lurix
