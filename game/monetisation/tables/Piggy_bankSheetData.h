// The Piggy_bank table: one row per piggy-bank stage: the coins it holds at least and at most, the
// share of a won level's coins it saves, and how long it stays after it reaches its minimum.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Piggy_bankRowData : public VRowData {
    ENGINE_TYPE(Piggy_bankRowData, VRowData)

    int32_t stage = 0;
    // [minimum, maximum] coins.
    std::vector<int32_t> amount;
    float scale = 0;
    // Seconds.
    int32_t time = 0;

    ENGINE_FIELDS_DERIVED(Piggy_bankRowData, VRowData, stage, amount, scale, time)
};

class Piggy_bankSheetData : public VSheetData<Piggy_bankRowData> {
    ENGINE_TYPE(Piggy_bankSheetData, VSheetData<Piggy_bankRowData>)
};

}  // namespace Lurix
