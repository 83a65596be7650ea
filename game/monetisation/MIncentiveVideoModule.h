// The rewarded-video module. What the archive needs of it: the number of rewarded-video groups
// of the player's segment. The placements, groups and their offers come with the rewarded videos;
// until then there are no groups and no placement offers a video.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/VModule.h"
#include "framework/data/VBaseLists.h"

namespace Lurix {

// One placement of the rewarded-video table in use: what the farm's offers read of it.
struct IncentiveVideoRow {
    int32_t key = 0;
    // Text keys; the first is the offer's message.
    std::vector<int32_t> information;
    // Award entries; the second number of an entry is its amount.
    std::vector<BaseIntList> award;
    // Weights of the first two award entries.
    std::vector<int32_t> proportion;
    // Entries [level from which it holds, value].
    std::vector<BaseIntList> value;
    std::vector<int32_t> group;
    std::string remote_config;
    std::vector<BaseIntList> appear;
};

class MIncentiveVideoModule : public VModule {
    ENGINE_TYPE(MIncentiveVideoModule, VModule)

    // Launch step: draws the levels that show the rewarded-video offer; the ads feature fills it.
    virtual void CalculateIncentiveVideoAppear() {}

    // The placement of the player's table; null while there is none.
    virtual std::shared_ptr<const IncentiveVideoRow> GetUsingRow(int32_t key) const {
        (void)key;
        return nullptr;
    }
    // The placement may offer its video now.
    virtual bool CheckIncentiveVideoIsTriggle(const IncentiveVideoRow& row) {
        (void)row;
        return false;
    }
    // Lets the groups' waiting times run out before an offer is tested.
    virtual void CheckIncentiveVideoCountDown() {}

    // The highest group id of the player's segment sheet.
    int32_t totalGroupNum = 0;
};

}  // namespace Lurix
