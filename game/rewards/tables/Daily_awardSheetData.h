// The Daily_award table: a level progress, an amount and two counts per row. Loaded with every
// table; the daily award dialog takes its amount from its opening instead.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VSheetData.h"

namespace Lurix {

class Daily_awardRowData : public VRowData {
    ENGINE_TYPE(Daily_awardRowData, VRowData)

    std::vector<int32_t> levelProgress;
    int32_t awardNum = 0;
    int32_t receiveNum = 0;
    int32_t leftNum = 0;

    ENGINE_FIELDS_DERIVED(Daily_awardRowData, VRowData, levelProgress, awardNum, receiveNum, leftNum)
};

class Daily_awardSheetData : public VSheetData<Daily_awardRowData> {
    ENGINE_TYPE(Daily_awardSheetData, VSheetData<Daily_awardRowData>)
};

}  // namespace Lurix
