// The lottery wheel: whether it runs now (its schedule row and its own period, which a read may
// start or restart, granting the period's ticket), and the fixed walk through the Lottery rows
// that decides what each spin pays: a group drawn once, its rows in order, then the next group.
#pragma once

#include <cstdint>
#include <memory>

#include "game/base/MFeatureModules.h"

namespace Lurix {

class LotteryRowData;
class Lottery_reward_poolRowData;
class MArchiveModule;
class MActivityOpenModule;

class MLotteryModule : public MLotterySchedule {
    ENGINE_TYPE(MLotteryModule, MLotterySchedule)

    static constexpr const char* kClaim = "lottery_claim";
    static constexpr const char* kUse = "lottery_use";
    static constexpr const char* kReward = "lottery_reward";

    void Initialize() override;

    // Unlocked and within its period. A first read on an open day grants one ticket and draws
    // the group; the first read after a week-day period ended starts the next with one ticket.
    bool LotteryIsOpen() override;
    // Whole days left in the period.
    virtual int32_t LastDay();
    // Seconds left when a day or less remains, else 0.
    virtual int32_t LastDayTime();

    // A group from 1 to the last, uniformly.
    void RandomLotteryGroup();
    // The next group (the last wraps to the first), from its first row.
    void AddRandomGroup();
    // The row of the current group and index, or null (the group is used up).
    std::shared_ptr<LotteryRowData> GetLotteryRowData() const;
    // The first pool row of that slot, or null.
    std::shared_ptr<Lottery_reward_poolRowData> GetLotteryRewardPoolData(int32_t index) const;

  private:
    void FirstOpen(MArchiveModule& archive);
    void Report(const char* kind, int32_t item, int32_t amount, const std::string& parameter = {}) const;

    std::shared_ptr<MArchiveModule> _archive;
    std::shared_ptr<MActivityOpenModule> _mActivityOpenModule;
};

}  // namespace Lurix
