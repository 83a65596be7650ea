// The Level_reward_group table, keyed 10000 + group: the level that completes each group of
// levels, its task text and how many levels it holds.
#pragma once

#include <cstdint>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Level_reward_groupRowData : public VRowData {
    ENGINE_TYPE(Level_reward_groupRowData, VRowData)

    int32_t group = 0;
    int32_t lastLevelKey = 0;
    int32_t taskName = 0;
    int32_t levelNum = 0;

    ENGINE_FIELDS_DERIVED(Level_reward_groupRowData, VRowData, group, lastLevelKey, taskName, levelNum)
};

class Level_reward_groupSheetData : public VSheetData<Level_reward_groupRowData> {
    ENGINE_TYPE(Level_reward_groupSheetData, VSheetData<Level_reward_groupRowData>)
};

}  // namespace Lurix
