// The rewarded-video module. What the archive needs of it: the number of rewarded-video groups
// of the player's segment. The placements, groups and their offers come with the rewarded videos;
// until then there are no groups.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "framework/core/VModule.h"

namespace Lurix {

class MIncentiveVideoModule : public VModule {
    ENGINE_TYPE(MIncentiveVideoModule, VModule)

    // Launch step: draws the levels that show the rewarded-video offer; the ads feature fills it.
    virtual void CalculateIncentiveVideoAppear() {}

    // An offer of a placement: the reward [item, count], the message's text key and value, the
    // icon's sprite and the group it was drawn from.
    struct VideoOffer {
        std::vector<int32_t> reward;
        int32_t messageText = 0;
        int32_t value = 0;
        std::string icon;
        int32_t group = 0;
    };
    // The offer of that placement when it is due now; none until the rewarded videos come.
    virtual std::optional<VideoOffer> PopUpTypeVideo(int32_t placement) {
        (void)placement;
        return std::nullopt;
    }
    // Restarts the count-downs of offers that have run out; the rewarded videos fill it.
    virtual void CheckIncentiveVideoCountDown() {}

    // The highest group id of the player's segment sheet.
    int32_t totalGroupNum = 0;
};

}  // namespace Lurix
