// The super lottery: a weekly wheel whose spins are paid with one-spin or five-spin tickets.
// Each reward row has a quality; a draw picks a quality by the spin row's shares, then a reward
// of that quality, with two rules that keep single draws from repeating a quality (other than
// Good) or a reward a third time in a row. Rewards are granted when drawn and kept in
// unclaimedRewardList until the wheel has shown them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "framework/core/VModule.h"
#include "game/base/records/RewardRecords.h"

namespace Lurix {

class MArchiveModule;
class MActivityOpenModule;
class Super_lottery_rewardRowData;

class MSuperLotteryModule : public VModule {
    ENGINE_TYPE(MSuperLotteryModule, VModule)

    // Draws of a quality with Best taken out that miss this many times give up.
    static constexpr int32_t kMaxQualityDraws = 1000;

    void Initialize() override;

    // Unlocked, on a listed week day and within its period; a read may start a new period,
    // which resets the spin counts (nothing is granted).
    virtual bool LotteryIsOpen();
    // Whole days left in the period.
    virtual int32_t LastDay();
    // Seconds left when a day or less remains, else 0.
    virtual int32_t LastDayTime();

    // The Super_lottery row of the next five-spin: 1002, 1003, 1004, then 1002 again.
    int32_t fiveLotteryKey() const;
    // The product that sells the spin of that row (0 when there is no row).
    int32_t GetProductKey(int32_t lotteryKey) const;
    // The first row sold by that product, or 0 (logged).
    int32_t ProductKey2LotteryKey(int32_t productKey) const;
    // Draws and grants the rewards of one spin of that row and appends them to the unclaimed
    // list; false when nothing was drawn.
    bool GetReward(int32_t turnType);
    // A quality by the three cumulative shares, never the removed one.
    ESuperLotteryRewardQuality RandomGetQuality(const std::vector<float>& probabilityList,
                                                ESuperLotteryRewardQuality removeQuality) const;
    // Grants every entry of the reward; with record, the reward joins the repeat memory.
    void DoClaimReward(int32_t type, const Super_lottery_rewardRowData& data, bool record);

    const std::vector<std::shared_ptr<Super_lottery_rewardRowData>>& unclaimedRewardList() const {
        return _unclaimedRwardList;
    }
    void ClearUnclaimedRewards() { _unclaimedRwardList.clear(); }

  private:
    std::shared_ptr<MArchiveModule> Archive() const;
    void StartPeriod(MArchiveModule& archive, int32_t openDays) const;

    std::shared_ptr<MArchiveModule> _archive;
    std::shared_ptr<MActivityOpenModule> _mActivityOpenModule;
    std::vector<std::shared_ptr<Super_lottery_rewardRowData>> _unclaimedRwardList;
};

}  // namespace Lurix
