// A developer's helper, not registered: lists the levels of the main ladder whose layouts hold a
// card that gives cards.
#pragma once

#include <cstdint>
#include <string>

#include "framework/core/VModule.h"

namespace Lurix {

class MTestModule : public VModule {
    ENGINE_TYPE(MTestModule, VModule)

    int32_t level = 1;
    int32_t level_max = 650;
    // "AllLevels:  " then "<level key> => <layout>\n" per match, filled as the layouts load.
    std::string sb;

    void Do();
};

}  // namespace Lurix
