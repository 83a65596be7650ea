// Level rewards opened with keys: the group of levels the player is in, whether the current level
// completes it, and the cycle of Level_reward rows the treasure boxes pay.
#pragma once

#include <cstdint>
#include <memory>

#include "framework/core/VModule.h"

namespace Lurix {

class Level_reward_groupRowData;

class MLevelRewardModule : public VModule {
    ENGINE_TYPE(MLevelRewardModule, VModule)

    static constexpr int32_t kFirstBoxKey = 10001;
    static constexpr int32_t kBoxNum = 10;

    // Launch step: the last box key, and the group after the last one whose completing level
    // lies before the current level (the first group once past them all).
    virtual void initStatusList();

    // The Level_reward_group row of the archive's current group; null when none.
    std::shared_ptr<Level_reward_groupRowData> CurrentGroup() const;
    // The main ladder's level of that key is at or past the last of the current group.
    bool CompletesGroup(int32_t levelKey) const;
    // The current level is at or past the last of the level-reward group.
    virtual bool IsGetRewardLevel();
    // The next group, back to the first after the last row.
    void PlusLevelRewardGroup();
    // The Level_reward key the box being opened pays; the saved key moves on, from the last row
    // back to the first.
    int32_t GetLevelRewardKey();
    // random_key: a key drawn from the whole table.
    void RandomRewardKey();

    int32_t max_key = kFirstBoxKey - 1;
    int32_t random_key = 0;
};

}  // namespace Lurix
