// The Facebook_award table: the coins the social-login award pays once for a bound account.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Facebook_awardRowData : public VRowData {
    ENGINE_TYPE(Facebook_awardRowData, VRowData)

    int32_t award = 0;
    // Not read by the game.
    std::vector<int32_t> level;

    ENGINE_FIELDS_DERIVED(Facebook_awardRowData, VRowData, award, level)
};

class Facebook_awardSheetData : public VSheetData<Facebook_awardRowData> {
    ENGINE_TYPE(Facebook_awardSheetData, VSheetData<Facebook_awardRowData>)
};

}  // namespace Lurix
