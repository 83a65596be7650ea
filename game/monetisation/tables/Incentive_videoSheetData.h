// The rewarded-video table: one row per placement, with its capped group, the levels it appears on,
// its one or two awards and the value a watched video books. Each segment names its own asset.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "framework/data/VBaseLists.h"
#include "framework/data/VSheetData.h"

namespace Lurix {

class Incentive_videoRowData : public VRowData {
    ENGINE_TYPE(Incentive_videoRowData, VRowData)

    // [group id, cap]; group ids count from 1.
    std::vector<int32_t> group;
    // [from level, period, count] entries, ascending by from level.
    std::vector<BaseIntList> appear;
    // One or two [item key, count] awards.
    std::vector<BaseIntList> award;
    // The offer message's text id, one per award.
    std::vector<int32_t> information;
    // The two awards' weights.
    std::vector<int32_t> proportion;
    // [from level, value] entries, ascending by from level.
    std::vector<BaseIntList> value;
    // The icon sprite of each award.
    std::vector<std::string> path;
    // The group's cap counts twice while the Festival event is open.
    bool festival_mark = false;
    // The remote key whose "id~cap" value replaces group.
    std::string remote_config;

    ENGINE_FIELDS_DERIVED(Incentive_videoRowData, VRowData, group, appear, award, information, proportion,
                          value, path, festival_mark, remote_config)
};

class Incentive_videoSheetData : public VSheetData<Incentive_videoRowData> {
    ENGINE_TYPE(Incentive_videoSheetData, VSheetData<Incentive_videoRowData>)
};

}  // namespace Lurix
