// The Rate table: the moments at which the game asks the player for a rating.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VBaseLists.h"
#include "framework/data/VSheetData.h"

namespace Lurix {

class RateRowData : public VRowData {
    ENGINE_TYPE(RateRowData, VRowData)

    // 1 building unlocked, 2 level completed, 3 winning streak, 4 paid level.
    int32_t appear = 0;
    // [[building]], [[level]], [[level, wins], ...] or [[level]] by appear; cells read "1,2;3,4".
    std::vector<BaseIntList> parameter;

    ENGINE_FIELDS_DERIVED(RateRowData, VRowData, appear, parameter)
};

class RateSheetData : public VSheetData<RateRowData> {
    ENGINE_TYPE(RateSheetData, VSheetData<RateRowData>)
};

}  // namespace Lurix
