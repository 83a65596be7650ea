// The Task table: the farm's task chains. A key is chain * 100 + step; the step after key k is
// k + 1, and a chain holds at most nine steps.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class TaskRowData : public VRowData {
    ENGINE_TYPE(TaskRowData, VRowData)

    // The text key of its description.
    int32_t des = 0;
    std::string icon;
    // The Building row this task constructs; 0 for none.
    int32_t buildingID = 0;
    // The Crops row unlocked when it finishes; 0 for none.
    int32_t cropID = 0;
    // Stars the construction takes when it starts.
    int32_t star = 0;
    // Construction time in seconds; 0 for none.
    int32_t times = 0;
    // Tasks that must all be finished before this one unlocks as their dependent.
    std::vector<int32_t> preTaskIDS;

    ENGINE_FIELDS_DERIVED(TaskRowData, VRowData, des, icon, buildingID, cropID, star, times, preTaskIDS)

    static int32_t ChainOf(int32_t key) { return key / 100; }
    static int32_t StepOf(int32_t key) { return key % 10; }
};

class TaskSheetData : public VSheetData<TaskRowData> {
    ENGINE_TYPE(TaskSheetData, VSheetData<TaskRowData>)
};

}  // namespace Lurix
