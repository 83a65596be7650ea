// The grants of a won level, in their fixed order: the star (main ladder), the level's coins and
// their share in the piggy bank, the chapter items of a running Festival or Monthly event, the
// items picked up from reward cards, the piggy coins and the sale won. Each raises the archive's
// item event; the archive is saved once they are all made, before any result animation runs.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "game/levels/MLevelModule.h"

namespace Lurix {

class MPlayGame;

struct MLevelLoot {
    ELevel ladder = ELevel::AllLevels;
    int32_t levelKey = 0;
    int32_t levelIndex = 0;
    int32_t layouts = 0;
    int32_t coins = 0;
    std::vector<std::pair<int32_t, int32_t>> items;
    int32_t piggyGold = 0;
    int32_t salesKey = 0;

    static MLevelLoot Of(const MPlayGame& game, ELevel ladder);
};

// The event items the result screens of the event ladders show.
struct MLevelGrantResult {
    int32_t festival = 0;
    int32_t monthly = 0;
};

class MLevelGrants {
  public:
    static MLevelGrantResult Grant(const MLevelLoot& loot);
};

}  // namespace Lurix
