// The Incentive_video table: one row per rewarded-video placement (1001 to 1014): its group and
// cap, the awards it may give and their weights, the coin value by level, the levels it may appear
// on, its offer text and icon, and the remote key that may override its group.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VBaseLists.h"
#include "framework/data/VSheetData.h"

namespace Lurix {

class Incentive_videoRowData : public VRowData {
    ENGINE_TYPE(Incentive_videoRowData, VRowData)

    // [group id, cap of views in the group].
    std::vector<int32_t> group;
    // [item, count] lists; the second is drawn by the weights of proportion.
    std::vector<BaseIntList> award;
    std::vector<int32_t> proportion;
    // [level threshold, value] pairs.
    std::vector<BaseIntList> value;
    // [from level, period, count]: count levels of each block of period levels show the offer.
    std::vector<BaseIntList> appear;
    int32_t information = 0;
    std::string path;
    std::string remote_config;

    ENGINE_FIELDS_DERIVED(Incentive_videoRowData, VRowData, group, award, proportion, value, appear,
                          information, path, remote_config)
};

class Incentive_videoSheetData : public VSheetData<Incentive_videoRowData> {
    ENGINE_TYPE(Incentive_videoSheetData, VSheetData<Incentive_videoRowData>)
};

}  // namespace Lurix
