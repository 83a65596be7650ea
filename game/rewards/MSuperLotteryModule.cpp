// The super lottery.
#include "game/rewards/MSuperLotteryModule.h"

#include <algorithm>
#include <map>
#include <string>

#include "engine/core/Random.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/events/MActivityOpenModule.h"
#include "game/rewards/RewardPeriod.h"
#include "game/rewards/tables/Super_lotterySheetData.h"

namespace Lurix {

// Runs a weekly wheel: it decides whether the wheel is open, draws rewards for a spin row and
// grants them at once. LotteryIsOpen starts or restarts the period in the player archive, and
// LastDay and LastDayTime read that same stored start. GetReward sorts the reward rows by quality,
// asks RandomGetQuality for a quality on share-based draws, and hands the picked row to
// DoClaimReward before adding it to the unclaimed list. The last two rewards and qualities of
// single draws are remembered in the archive, where they limit the next single draw.
ENGINE_TYPE_DEFINE(MSuperLotteryModule, "Lurix.MSuperLotteryModule")
ENGINE_TYPE_DEFINE(Super_lotteryRowData, "Lurix.Super_lotteryRowData")
ENGINE_TYPE_DEFINE(Super_lotterySheetData, "Lurix.Super_lotterySheetData")
ENGINE_TYPE_DEFINE(Super_lottery_rewardRowData, "Lurix.Super_lottery_rewardRowData")
ENGINE_TYPE_DEFINE(Super_lottery_rewardSheetData, "Lurix.Super_lottery_rewardSheetData")

namespace {

using Quality = ESuperLotteryRewardQuality;

template <class Sheet>
std::shared_ptr<Sheet> Table() {
    const auto pool = V::Pool<VSheetDataPool>();
    return pool ? pool->GetSheet<Sheet>({}) : nullptr;
}

// Used for log text. Qualities are cast from table numbers, so a value outside the enum can arrive
// here; it is written as its number.
std::string QualityName(Quality quality) {
    switch (quality) {
        case Quality::Null:
            return "Null";
        case Quality::Normal:
            return "Normal";
        case Quality::Good:
            return "Good";
        case Quality::Best:
            return "Best";
    }
    return std::to_string(static_cast<int32_t>(quality));
}

std::string LotteryKeyName(int32_t key) {
    switch (static_cast<ESuperLotteryKey>(key)) {
        case ESuperLotteryKey::One:
            return "One";
        case ESuperLotteryKey::Five:
            return "Five";
        case ESuperLotteryKey::Five_1:
            return "Five_1";
        case ESuperLotteryKey::Five_2:
            return "Five_2";
    }
    return std::to_string(key);
}

void LogNoQuality(Quality quality) {
    V::LogError("不存在该奖励档位：" + QualityName(quality));
}

}  // namespace

void MSuperLotteryModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _mActivityOpenModule = V::Module<MActivityOpenModule>();
}

std::shared_ptr<MArchiveModule> MSuperLotteryModule::Archive() const {
    // Falls back to a fresh lookup when Initialize has not run or found no archive then.
    return _archive ? _archive : V::ArchiveModule<MArchiveModule>();
}

// Clearing the five-spin count also puts fiveLotteryKey back on the first of its three rows.
void MSuperLotteryModule::StartPeriod(MArchiveModule& archive, int32_t openDays) const {
    archive.setSuperLotteryTurnFiveCount(0);
    archive.setSuperLotteryTurnOneCount(0);
    archive.setSuperLotteryFirstOpenDateTime(archive.currentLocalDT());
    archive.setSuperLotteryOpenDays(openDays);
}

bool MSuperLotteryModule::LotteryIsOpen() {
    const auto archive = Archive();
    if (!archive) return false;
    const RewardSchedule schedule = RewardSchedule::Read(EActivityOpenFunc::SuperLottery);
    if (!schedule.open) return false;
    // This wheel knows only the weekly kind, which is why the RewardPeriod calls in this class
    // pass a fixed 1.
    if (schedule.deadlineType != 1) {
        V::LogError("未配置的开放周期");
        return false;
    }
    if (!schedule.TodayListed()) return false;
    // A zero start means no period was ever begun. The length is the days left in the week, so a
    // player who arrives late in the week gets a shorter first period.
    if (archive->superLotteryFirstOpenDateTime().ticks() == 0)
        StartPeriod(*archive, schedule.DaysLeftInWeek());
    // A lambda rather than a stored number, because StartPeriod changes both the start and the day
    // count; the last check must see the new values after a restart.
    const auto period = [&] {
        return RewardPeriod::Seconds(1, archive->superLotteryOpenDays(),
                                     archive->superLotteryFirstOpenDateTime().ticks());
    };
    if (RewardPeriod::Elapsed(archive->superLotteryFirstOpenDateTime().ticks(),
                              archive->currentLocalDT().ticks()) >= period())
        StartPeriod(*archive, schedule.DaysLeftInWeek());
    return RewardPeriod::InTime(period(), archive->superLotteryFirstOpenDateTime().ticks());
}

int32_t MSuperLotteryModule::LastDayTime() {
    const auto archive = Archive();
    if (!archive) return 0;
    return RewardPeriod::LastDayTime(1, archive->superLotteryOpenDays(),
                                     archive->superLotteryFirstOpenDateTime().ticks(),
                                     archive->currentLocalDT().ticks());
}

int32_t MSuperLotteryModule::LastDay() {
    const auto archive = Archive();
    if (!archive) return 0;
    return RewardPeriod::LastDay(archive->superLotteryOpenDays(),
                                 archive->superLotteryFirstOpenDateTime().ticks(),
                                 archive->currentLocalDT().ticks());
}

int32_t MSuperLotteryModule::fiveLotteryKey() const {
    const auto archive = Archive();
    const int32_t count = archive ? archive->superLotteryTurnFiveCount() : 0;
    // The count picks one of three consecutive rows: 4 gives 1 and so 1003. Adding 3 before the
    // second remainder keeps a negative count in range, as -1 gives 2 and so 1004, where a plain
    // remainder would point below the first row.
    return ((count % 3) + 3) % 3 + static_cast<int32_t>(ESuperLotteryKey::Five);
}

int32_t MSuperLotteryModule::GetProductKey(int32_t lotteryKey) const {
    const auto table = Table<Super_lotterySheetData>();
    const auto row = table ? table->GetRowData(lotteryKey, true) : nullptr;
    return row ? row->productKey : 0;
}

int32_t MSuperLotteryModule::ProductKey2LotteryKey(int32_t productKey) const {
    if (const auto table = Table<Super_lotterySheetData>()) {
        for (const auto& row : table->rows()) {
            if (row->productKey == productKey) return row->key;
        }
    }
    V::LogError("不存在对应的转盘抽奖规则：" + std::to_string(productKey));
    return 0;
}

ESuperLotteryRewardQuality MSuperLotteryModule::RandomGetQuality(const std::vector<float>& probabilityList,
                                                                 Quality removeQuality) const {
    // A share missing from a short list counts as zero instead of being read past the end.
    const auto share = [&](size_t i) { return i < probabilityList.size() ? probabilityList[i] : 0.0f; };
    // Shares are summed into upper bounds: 0.5, 0.25 and 0.25 become 0.5, 0.75 and 1, so a draw of
    // 0.6 is Good and one of 0.9 is Best.
    const float normal = share(0);
    const float good = normal + share(1);
    const float best = good + share(2);
    float r = engine::Random::value();
    int32_t draws = 1;
    // With Normal removed, a low draw is not repeated but falls through to the Good test, so Good
    // takes over Normal's share: with bounds 0.5, 0.75 and 1, a draw of 0.3 gives Good.
    if (removeQuality != Quality::Normal && r <= normal) return Quality::Normal;
    for (;;) {
        if (removeQuality != Quality::Good && r <= good) return Quality::Good;
        if (removeQuality != Quality::Best && r <= best) return Quality::Best;
        // Shares that never reach a quality left give up after enough draws: a removed Normal
        // hands over to Good, anything else to Normal (never to the removed quality itself).
        if (draws >= kMaxQualityDraws)
            return removeQuality == Quality::Normal ? Quality::Good : Quality::Normal;
        // Reached when the draw fits no quality left, for example 0.9 with Best removed and bounds
        // 0.5, 0.75 and 1. Normal is tested here because the loop itself starts at Good.
        r = engine::Random::value();
        ++draws;
        if (removeQuality != Quality::Normal && r <= normal) return Quality::Normal;
    }
}

void MSuperLotteryModule::DoClaimReward(int32_t type, const Super_lottery_rewardRowData& data, bool record) {
    (void)type;
    const auto archive = Archive();
    if (!archive) return;
    if (record) {
        // The older slot must be filled before the newer one is overwritten, or both would hold
        // the current reward and the repeat rules would act after a single draw.
        archive->setLast2RewardKey(archive->lastRewardKey());
        archive->setLastRewardKey(data.key);
        archive->_last2RewardQuality = archive->_lastRewardQuality;
        archive->_lastRewardQuality = static_cast<Quality>(data.quality);
    }
    for (const auto& entry : data.rewardList) {
        // An entry is an item and its amount; shorter lists are skipped and the other entries
        // still count.
        if (entry.list.size() >= 2) archive->ModifyItemNum(entry.list[0], entry.list[1], false);
    }
}

bool MSuperLotteryModule::GetReward(int32_t turnType) {
    const auto rewards = Table<Super_lottery_rewardSheetData>();
    const auto spins = Table<Super_lotterySheetData>();
    const auto archive = Archive();
    if (!rewards || !spins || !archive) return false;
    // Built anew for each call, so the erasures below shape this draw alone and leave the table as
    // it is.
    std::map<Quality, std::vector<int32_t>> groups;
    for (const auto& row : rewards->rows()) groups[static_cast<Quality>(row->quality)].push_back(row->key);
    const auto spin = spins->GetRowData(turnType, true);
    if (!spin) {
        V::LogError("不存在转盘抽奖数据：key=" + LotteryKeyName(turnType));
        return false;
    }
    // Needs a non-empty list, since it indexes with a random position; groupOf ensures that by
    // returning null for an empty group. The reward is granted here, before it is listed as
    // unclaimed, so the list is for showing and not a debt to pay later.
    const auto pick = [&](const std::vector<int32_t>& keys, bool record) {
        const int32_t at = engine::Random::Range(0, static_cast<int32_t>(keys.size()));
        const auto row = rewards->GetRowData(keys[static_cast<size_t>(at)], true);
        if (!row) return;
        DoClaimReward(turnType, *row, record);
        _unclaimedRwardList.push_back(row);
    };
    const auto groupOf = [&](Quality quality) -> std::vector<int32_t>* {
        const auto found = groups.find(quality);
        return found == groups.end() || found->second.empty() ? nullptr : &found->second;
    };
    if (spin->count == 1) {
        Quality removed = Quality::Null;
        const Quality last = archive->_lastRewardQuality;
        // After Best twice running, the next single draw cannot be Best; after Normal twice it is
        // Good or Best. Null is left out because two empty memory slots are equal too, and Good
        // may repeat freely.
        if (last == archive->_last2RewardQuality && last != Quality::Null && last != Quality::Good) {
            groups.erase(last);
            removed = last;
        }
        const Quality quality = RandomGetQuality(spin->probabilityList, removed);
        std::vector<int32_t>* keys = groupOf(quality);
        if (keys == nullptr) {
            LogNoQuality(quality);
            return false;
        }
        // The same reward twice in a row is not drawn a third time, unless it is the only one
        // its quality has (then the rule would leave nothing to draw).
        const int32_t repeated = archive->lastRewardKey();
        // With keys 11 and 12 and both remembered rewards equal to 12, only 11 is left to draw. If
        // the repeated key belongs to another quality, nothing is erased.
        if (repeated == archive->last2RewardKey() && keys->size() > 1) std::erase(*keys, repeated);
        pick(*keys, true);
        return true;
    }
    if (spin->count > 1) {
        // A filled list fixes how many rewards each quality gives, and the shares are not used: 3,
        // 1, 1 draws three of quality 1 and one each of 2 and 3. Missing positions count as zero,
        // and the total comes from this list, not from count.
        if (!spin->rewardNumList.empty()) {
            for (int32_t q = 1; q <= 3; ++q) {
                const size_t at = static_cast<size_t>(q - 1);
                const int32_t times = at < spin->rewardNumList.size() ? spin->rewardNumList[at] : 0;
                for (int32_t i = 0; i < times; ++i) {
                    std::vector<int32_t>* keys = groupOf(static_cast<Quality>(q));
                    if (keys == nullptr) {
                        LogNoQuality(static_cast<Quality>(q));
                        return false;
                    }
                    // Multi-draws pass false, so they neither follow the repeat rules nor change
                    // what the next single draw remembers.
                    pick(*keys, false);
                }
            }
            return true;
        }
        for (int32_t i = 0; i < spin->count; ++i) {
            // Null removes nothing, so each draw of the series uses the full shares and is
            // independent of the ones before.
            const Quality quality = RandomGetQuality(spin->probabilityList, Quality::Null);
            std::vector<int32_t>* keys = groupOf(quality);
            if (keys == nullptr) {
                LogNoQuality(quality);
                return false;
            }
            pick(*keys, false);
        }
        return true;
    }
    V::LogError("抽奖数量错误：count=" + std::to_string(spin->count));
    return false;
}

}  // namespace Lurix
