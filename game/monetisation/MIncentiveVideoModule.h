// The rewarded-video module. What the archive needs of it: the number of rewarded-video groups
// of the player's segment. The placements, groups and their offers come with the rewarded videos;
// until then there are no groups.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"

namespace Lurix {

class MIncentiveVideoModule : public VModule {
    ENGINE_TYPE(MIncentiveVideoModule, VModule)

    // Launch step: draws the levels that show the rewarded-video offer; the ads feature fills it.
    virtual void CalculateIncentiveVideoAppear() {}

    // The highest group id of the player's segment sheet.
    int32_t totalGroupNum = 0;
};

}  // namespace Lurix
