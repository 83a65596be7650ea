// The Level_reward table, keyed 10001 upwards without gaps: what each treasure box pays, in the
// order the boxes are opened.
#pragma once

#include <cstdint>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Level_rewardRowData : public VRowData {
    ENGINE_TYPE(Level_rewardRowData, VRowData)

    int32_t itemID = 0;
    int32_t awardNum = 0;

    ENGINE_FIELDS_DERIVED(Level_rewardRowData, VRowData, itemID, awardNum)
};

class Level_rewardSheetData : public VSheetData<Level_rewardRowData> {
    ENGINE_TYPE(Level_rewardSheetData, VSheetData<Level_rewardRowData>)
};

}  // namespace Lurix
