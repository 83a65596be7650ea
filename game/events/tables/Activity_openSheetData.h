// The Activity_open table: one row per timed feature, its unlock condition, its switch and its
// schedule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Activity_openRowData : public VRowData {
    ENGINE_TYPE(Activity_openRowData, VRowData)

    int32_t func = 0;
    int32_t condition = 0;
    std::string parameter;
    bool open_state = false;
    int32_t deadline_type = 0;
    std::vector<int32_t> deadline;
    int32_t reset = 0;

    ENGINE_FIELDS_DERIVED(Activity_openRowData, VRowData, func, condition, parameter, open_state,
                          deadline_type, deadline, reset)
};

class Activity_openSheetData : public VSheetData<Activity_openRowData> {
    ENGINE_TYPE(Activity_openSheetData, VSheetData<Activity_openRowData>)
};

}  // namespace Lurix
