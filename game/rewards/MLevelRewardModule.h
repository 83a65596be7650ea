// Level rewards opened with keys: the group of levels the player is in and whether the current
// level completes it. The entry registers it in its place; the boxes come with its feature.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/VModule.h"

namespace Lurix {

class Level_reward_groupRowData;

class MLevelRewardModule : public VModule {
    ENGINE_TYPE(MLevelRewardModule, VModule)

    // Launch step: chooses the level-reward group; the level rewards fill it.
    virtual void initStatusList() {}

    // The Level_reward_group row of the archive's current group; null when none.
    std::shared_ptr<Level_reward_groupRowData> CurrentGroup() const;
    // The main ladder's level of that key is at or past the last of the current group.
    bool CompletesGroup(int32_t levelKey) const;
    // The current level is at or past the last of the level-reward group.
    virtual bool IsGetRewardLevel();
    // The next group, back to the first after the last row.
    void PlusLevelRewardGroup();
};

}  // namespace Lurix
