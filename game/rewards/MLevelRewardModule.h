// Level rewards opened with keys.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <cstdint>
#include <optional>

#include "framework/core/VModule.h"

namespace Lurix {

class MLevelRewardModule : public VModule {
    ENGINE_TYPE(MLevelRewardModule, VModule)

    // Launch step: chooses the level-reward group; the level rewards fill it.
    virtual void initStatusList() {}

    // The current level is at or past the last of the level-reward group; never before the
    // level rewards come.
    virtual bool IsGetRewardLevel() { return false; }

    // The running level-reward group: its length in levels, the key of the level before its
    // first, and the text key of its name.
    struct RewardGroup {
        int32_t levelNum = 0;
        int32_t lastLevelKey = 0;
        int32_t taskName = 0;
    };
    // None before the level rewards come: the entry dialog then hides its progress bar.
    virtual std::optional<RewardGroup> CurrentGroup() { return std::nullopt; }
};

}  // namespace Lurix
