// The Activity_open table: per timed feature, what unlocks it, its master switch and its schedule.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Activity_openRowData : public VRowData {
    ENGINE_TYPE(Activity_openRowData, VRowData)

    // An EActivityOpenFunc value; at most one row per feature.
    int32_t func = 0;
    // An EOpenCondition value: 1 a main level passed, 2 a farm task finished; others never unlock.
    int32_t condition = 0;
    // A decimal integer: the AllLevels row key for a level, the Task key for a task.
    std::string parameter;
    // False keeps the feature closed even once unlocked.
    bool open_state = false;
    // 1 week days, 2 days from the first open, 3 a repeating cycle, 4 a fixed start date; each
    // feature reads deadline (and reset, the days of a type-4 period) its own way.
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
