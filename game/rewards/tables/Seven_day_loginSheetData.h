// The Seven_day_login table: one row per day of a seven-day cycle in each of the two reward
// groups; the coins of the day and at most one further item.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/data/VBaseLists.h"
#include "framework/data/VSheetData.h"

namespace Lurix {

class Seven_day_loginRowData : public VRowData {
    ENGINE_TYPE(Seven_day_loginRowData, VRowData)

    // The day of the cycle, 1 to 7.
    int32_t sequence = 0;
    // The reward group, 1 or 2.
    int32_t group = 0;
    // [item, count] entries; only the first counts; may be empty.
    std::vector<BaseIntList> reward;
    // Coins paid for the day.
    int32_t goldReward = 0;

    ENGINE_FIELDS_DERIVED(Seven_day_loginRowData, VRowData, sequence, group, reward, goldReward)
};

class Seven_day_loginSheetData : public VSheetData<Seven_day_loginRowData> {
    ENGINE_TYPE(Seven_day_loginSheetData, VSheetData<Seven_day_loginRowData>)
};

}  // namespace Lurix
