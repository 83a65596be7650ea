// Small table classes for the table tests: a plain one, a base with a derived class, and a
// stand-in for a multi-asset table.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix::testing_tables {

class NumberRowData : public VRowData {
    ENGINE_TYPE(NumberRowData, VRowData)
    int32_t amount = 0;
    std::string label;
    std::vector<int32_t> values;
    std::vector<BaseIntList> groups;
    ENGINE_FIELDS_DERIVED(NumberRowData, VRowData, amount, label, values, groups)
};

class NumberSheetData : public VSheetData<NumberRowData> {
    ENGINE_TYPE(NumberSheetData, VSheetData<NumberRowData>)
};

// Filed under several asset names, like the level ladders.
class LadderSheetData : public VSheetData<NumberRowData> {
    ENGINE_TYPE(LadderSheetData, VSheetData<NumberRowData>)
};

// Never filed itself; only its derived class is.
class BaseNumberSheetData : public VSheetData<NumberRowData> {
    ENGINE_TYPE(BaseNumberSheetData, VSheetData<NumberRowData>)
};

class DerivedNumberSheetData : public BaseNumberSheetData {
    ENGINE_TYPE(DerivedNumberSheetData, BaseNumberSheetData)
};

// A table asset of a class with the given name and rows of keys only.
engine::Json TableJson(const std::string& type, const std::string& name, const std::vector<int32_t>& keys);

}  // namespace Lurix::testing_tables
