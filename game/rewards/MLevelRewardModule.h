// Level rewards opened with keys.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MLevelRewardModule : public VModule {
    ENGINE_TYPE(MLevelRewardModule, VModule)

    // Launch step: chooses the level-reward group; the level rewards fill it.
    virtual void initStatusList() {}

    // The current level is at or past the last of the level-reward group; never before the
    // level rewards come.
    virtual bool IsGetRewardLevel() { return false; }
};

}  // namespace Lurix
