// The level-ladder module. What the shell needs of it so far: the ladder the game is on and
// whether a level is being entered. The ladders' records and progress come with the levels.
#pragma once

#include "framework/core/VModule.h"
#include "game/levels/LevelRecords.h"

namespace Lurix {

class MLevelModule : public VModule {
    ENGINE_TYPE(MLevelModule, VModule)

    ELevel e_level = ELevel::AllLevels;
    // From a play action until the level loading panel closes.
    bool isGoToGame = false;

    // The current level number of the active ladder, from the archive.
    int32_t correspondLevel() const;
};

}  // namespace Lurix
