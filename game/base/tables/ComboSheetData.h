// The Combo table: one asset per combo ladder (named by the decimal text of a level's combo id),
// a row per step of consecutive desk matches and what reaching it pays.
#pragma once

#include <cstdint>

#include "framework/data/VSheetData.h"

namespace Lurix {

class ComboRowData : public VRowData {
    ENGINE_TYPE(ComboRowData, VRowData)

    // Consecutive desk matches needed to reach this step.
    int32_t times = 0;
    // The reward item (an EItem value).
    int32_t itemID = 0;
    // The reward in units of the Item row's num.
    int32_t awardNum = 0;

    ENGINE_FIELDS_DERIVED(ComboRowData, VRowData, times, itemID, awardNum)
};

class ComboSheetData : public VSheetData<ComboRowData> {
    ENGINE_TYPE(ComboSheetData, VSheetData<ComboRowData>)
};

}  // namespace Lurix
