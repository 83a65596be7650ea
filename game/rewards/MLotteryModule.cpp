// The lottery wheel.
#include "game/rewards/MLotteryModule.h"

#include <string>

#include "engine/core/Random.h"
#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MStatisticsModule.h"
#include "game/events/MActivityOpenModule.h"
#include "game/rewards/RewardPeriod.h"
#include "game/rewards/tables/LotterySheetData.h"

namespace Lurix {

// Decides whether the wheel is open and keeps its saved state: the opening time, the length in
// days, and the group and index that pick the current lottery row. LotteryIsOpen does more than
// answer, since it grants the first ticket, stamps the opening time and, on the weekly schedule,
// renews the period. LastDayTime and LastDay only read what it stored, so their answers depend on
// it having run.
ENGINE_TYPE_DEFINE(MLotteryModule, "Lurix.MLotteryModule")
ENGINE_TYPE_DEFINE(LotteryRowData, "Lurix.LotteryRowData")
ENGINE_TYPE_DEFINE(LotterySheetData, "Lurix.LotterySheetData")
ENGINE_TYPE_DEFINE(Lottery_reward_poolRowData, "Lurix.Lottery_reward_poolRowData")
ENGINE_TYPE_DEFINE(Lottery_reward_poolSheetData, "Lurix.Lottery_reward_poolSheetData")

namespace {

// Null when the sheet pool is not there, so callers check the table before walking its rows.
template <class Sheet>
std::shared_ptr<Sheet> Table() {
    const auto pool = V::Pool<VSheetDataPool>();
    return pool ? pool->GetSheet<Sheet>({}) : nullptr;
}

}  // namespace

void MLotteryModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _mActivityOpenModule = V::Module<MActivityOpenModule>();
}

void MLotteryModule::Report(const char* kind, int32_t item, int32_t amount,
                            const std::string& parameter) const {
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendResourceEvent(kind, parameter, item, amount, {});
}

// The opening time stamped here is what marks the wheel as opened: LotteryIsOpen takes a tick
// count of 0 as never opened, so without the stamp each check would grant another ticket. The
// caller stores the number of days right after, before the period is computed from it.
void MLotteryModule::FirstOpen(MArchiveModule& archive) {
    archive.ModifyItemNum(EItem::LOTTERY, 1, false);
    Report(kClaim, static_cast<int32_t>(EItem::LOTTERY), 1);
    RandomLotteryGroup();
    archive.setFirstOpenLotteryDateTime(archive.currentLocalDT());
}

bool MLotteryModule::LotteryIsOpen() {
    // Falls back to a fresh lookup when Initialize has not run or found no archive.
    const auto archive = _archive ? _archive : V::ArchiveModule<MArchiveModule>();
    if (!archive) return false;
    const RewardSchedule schedule = RewardSchedule::Read(EActivityOpenFunc::TurnTable);
    if (!schedule.open) return false;
    int64_t period = 0;
    // Type 2 opens once for a fixed number of days: the stamp is set the first time, and no branch
    // here renews it afterwards.
    if (schedule.deadlineType == 2) {
        if (archive->firstOpenLotteryDateTime().ticks() == 0) {
            FirstOpen(*archive);
            archive->setLotteryOpenDays(schedule.firstDays);
        }
        period =
            RewardPeriod::Seconds(2, archive->lotteryOpenDays(), archive->firstOpenLotteryDateTime().ticks());
    } else if (schedule.deadlineType == 1) {
        // On a day the schedule does not list, nothing is granted or renewed; a period that has
        // run out waits for the next listed day.
        if (!schedule.TodayListed()) return false;
        if (archive->firstOpenLotteryDateTime().ticks() == 0) {
            FirstOpen(*archive);
            archive->setLotteryOpenDays(schedule.DaysLeftInWeek());
        }
        period =
            RewardPeriod::Seconds(1, archive->lotteryOpenDays(), archive->firstOpenLotteryDateTime().ticks());
        // Read once, so the elapsed test, the new opening time and the new period all use the same
        // moment.
        const int64_t now = archive->currentLocalDT().ticks();
        if (RewardPeriod::Elapsed(archive->firstOpenLotteryDateTime().ticks(), now) >= period) {
            // A new week: exactly one ticket, whatever was left, and the counts start again; the
            // walk through the groups goes on where it stood.
            archive->ModifyItemNum(EItem::LOTTERY, 1, true);
            Report(kClaim, static_cast<int32_t>(EItem::LOTTERY), 1);
            archive->setLotteryTimes(0);
            archive->setLotteryUseWildNum(0);
            archive->setFirstOpenLotteryDateTime(engine::DateTime(now));
            archive->setLotteryOpenDays(schedule.DaysLeftInWeek());
            // Recomputed from the new start and days, because the final check would otherwise pair
            // the new opening time with the old period's length.
            period = RewardPeriod::Seconds(1, archive->lotteryOpenDays(), now);
        }
    } else {
        return false;
    }
    return RewardPeriod::InTime(period, archive->firstOpenLotteryDateTime().ticks());
}

int32_t MLotteryModule::LastDayTime() {
    const auto archive = _archive ? _archive : V::ArchiveModule<MArchiveModule>();
    if (!archive) return 0;
    const RewardSchedule schedule = RewardSchedule::Read(EActivityOpenFunc::TurnTable);
    return RewardPeriod::LastDayTime(schedule.deadlineType, archive->lotteryOpenDays(),
                                     archive->firstOpenLotteryDateTime().ticks(),
                                     archive->currentLocalDT().ticks());
}

int32_t MLotteryModule::LastDay() {
    const auto archive = _archive ? _archive : V::ArchiveModule<MArchiveModule>();
    if (!archive) return 0;
    return RewardPeriod::LastDay(archive->lotteryOpenDays(), archive->firstOpenLotteryDateTime().ticks(),
                                 archive->currentLocalDT().ticks());
}

void MLotteryModule::RandomLotteryGroup() {
    const auto archive = _archive ? _archive : V::ArchiveModule<MArchiveModule>();
    // Only the group is drawn; the index within it is left as it was.
    if (archive) archive->setLotteryRandomGroup(engine::Random::Range(1, MDefine::LOTTERY_MAX_GROUP + 1));
}

void MLotteryModule::AddRandomGroup() {
    const auto archive = _archive ? _archive : V::ArchiveModule<MArchiveModule>();
    if (!archive) return;
    const int32_t group = archive->lotteryRandomGroup();
    // Steps to the next group and wraps after the last. A group below 1, such as one never drawn,
    // also becomes 1.
    archive->setLotteryRandomGroup(group >= MDefine::LOTTERY_MAX_GROUP || group < 1 ? 1 : group + 1);
    // The new group starts from its first row; an index carried over could match no row there.
    archive->setLotteryIndex(1);
}

std::shared_ptr<LotteryRowData> MLotteryModule::GetLotteryRowData() const {
    const auto archive = _archive ? _archive : V::ArchiveModule<MArchiveModule>();
    const auto table = Table<LotterySheetData>();
    if (!archive || !table) return nullptr;
    for (const auto& row : table->rows()) {
        // Group and index must both match; the first such row wins, and the result is null when
        // there is none.
        if (row->group == archive->lotteryRandomGroup() && row->index == archive->lotteryIndex()) return row;
    }
    return nullptr;
}

std::shared_ptr<Lottery_reward_poolRowData> MLotteryModule::GetLotteryRewardPoolData(int32_t index) const {
    const auto table = Table<Lottery_reward_poolSheetData>();
    if (!table) return nullptr;
    for (const auto& row : table->rows()) {
        // Matches the row's index column, not its position in the table.
        if (row->index == index) return row;
    }
    return nullptr;
}

}  // namespace Lurix
