// The Open table: per game function, the condition that unlocks it.
#pragma once

#include <cstdint>
#include <string>

#include "framework/data/VSheetData.h"

namespace Lurix {

class OpenRowData : public VRowData {
    ENGINE_TYPE(OpenRowData, VRowData)

    // An EOpenFunc value; at most one row per function.
    int32_t func = 0;
    // An EOpenCondition value: 0 none, 1 level, 2 task.
    int32_t condition = 0;
    // A decimal integer: the AllLevels row key for a level, the Task row key for a task.
    std::string parameter;

    ENGINE_FIELDS_DERIVED(OpenRowData, VRowData, func, condition, parameter)
};

class OpenSheetData : public VSheetData<OpenRowData> {
    ENGINE_TYPE(OpenSheetData, VSheetData<OpenRowData>)
};

}  // namespace Lurix
