// The tool basket.
#include "game/rewards/MToolBasketModule.h"

#include <algorithm>

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/events/MActivityOpenModule.h"
#include "game/rewards/RewardPeriod.h"
#include "game/rewards/tables/Tool_basketSheetData.h"

namespace Lurix {

// Decides whether the tool basket is available, how long its period still runs, and which table
// row fits the player's basket level. The period start, its length in days and the level are kept
// in the player archive, and IsScheduleOpen writes them although it is const: asking whether the
// basket is open can start or restart a period. GetTotalTime and RemainingTime work from those
// stored values, so they describe a period only after such a check has begun one.
ENGINE_TYPE_DEFINE(MToolBasketModule, "Lurix.MToolBasketModule")
ENGINE_TYPE_DEFINE(Tool_basketRowData, "Lurix.Tool_basketRowData")
ENGINE_TYPE_DEFINE(Tool_basketSheetData, "Lurix.Tool_basketSheetData")

void MToolBasketModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _mActivityOpenModule = V::Module<MActivityOpenModule>();
}

std::shared_ptr<MArchiveModule> MToolBasketModule::Archive() const {
    return _archive ? _archive : V::ArchiveModule<MArchiveModule>();
}

std::shared_ptr<Tool_basketRowData> MToolBasketModule::GetToolBasketDataWithLevel(int32_t level) const {
    const auto pool = V::Pool<VSheetDataPool>();
    const auto table = pool ? pool->GetSheet<Tool_basketSheetData>({}) : nullptr;
    if (!table) return nullptr;
    for (const auto& row : table->rows()) {
        // The first row with the level wins; a level that no row has gives null, which callers
        // must expect.
        if (row->level == level) return row;
    }
    return nullptr;
}

std::shared_ptr<Tool_basketRowData> MToolBasketModule::GetToolBasketData() const {
    const auto archive = Archive();
    return archive ? GetToolBasketDataWithLevel(archive->toolBasketLevel()) : nullptr;
}

bool MToolBasketModule::IsScheduleOpen() const {
    const auto archive = Archive();
    if (!archive) return false;
    const RewardSchedule schedule = RewardSchedule::Read(EActivityOpenFunc::ToolBasket);
    if (!schedule.open) return false;
    const int64_t now = archive->currentLocalDT().ticks();
    // This kind starts once, on the first check, and lasts firstDays; nothing here starts it again
    // after it has run out.
    if (schedule.deadlineType == 2) {
        if (archive->firstOpenToolBasketDateTime().ticks() == 0) {
            archive->setFirstOpenToolBasketDateTime(engine::DateTime(now));
            archive->setToolBasketOpenDays(schedule.firstDays);
        }
    } else if (schedule.deadlineType == 1) {
        // On an unlisted day the check ends before any write, so a period neither starts nor
        // restarts then.
        if (!schedule.TodayListed()) return false;
        if (archive->firstOpenToolBasketDateTime().ticks() == 0) {
            archive->setFirstOpenToolBasketDateTime(engine::DateTime(now));
            archive->setToolBasketOpenDays(schedule.DaysLeftInWeek());
        }
        // The start and day count were stored just above on a first visit, so GetTotalTime already
        // measures the new period here.
        if (RewardPeriod::Elapsed(archive->firstOpenToolBasketDateTime().ticks(), now) >= GetTotalTime()) {
            // A new week starts with an empty basket; both levels drop together, so the reset
            // alone never shows the information panel.
            archive->setToolBasketLevel(1);
            archive->setToolBasketOriginalLevel(1);
            archive->setFirstOpenToolBasketDateTime(engine::DateTime(now));
            archive->setToolBasketOpenDays(schedule.DaysLeftInWeek());
        }
    } else {
        return false;
    }
    // Read again instead of reusing the earlier total, because a restart has changed the start and
    // the day count.
    return RewardPeriod::InTime(GetTotalTime(), archive->firstOpenToolBasketDateTime().ticks());
}

int32_t MToolBasketModule::GetTotalTime() const {
    const auto archive = Archive();
    if (!archive) return 0;
    const RewardSchedule schedule = RewardSchedule::Read(EActivityOpenFunc::ToolBasket);
    const int64_t seconds = RewardPeriod::Seconds(schedule.deadlineType, archive->toolBasketOpenDays(),
                                                  archive->firstOpenToolBasketDateTime().ticks());
    // The narrowing is clamped so that a very long period stays long: 3000000000 seconds becomes
    // 2147483647 instead of wrapping to a negative number.
    return static_cast<int32_t>(std::clamp<int64_t>(seconds, INT32_MIN, INT32_MAX));
}

int32_t MToolBasketModule::RemainingTime() const {
    const auto archive = Archive();
    if (!archive) return 0;
    // Drops below zero once the period has run out; TimeText turns that into zero.
    return GetTotalTime() - RewardPeriod::Elapsed(archive->firstOpenToolBasketDateTime().ticks(),
                                                  archive->currentLocalDT().ticks());
}

std::string MToolBasketModule::TimeText(int32_t seconds) {
    const auto parts = MTools::TimeFormatToHMS(std::max(seconds, 0));
    // Pads to two digits and never cuts: parts of 1, 2 and 5 give 01:02:05, and a part of 100
    // keeps its three digits.
    const auto two = [](int32_t n) { return n < 10 ? "0" + std::to_string(n) : std::to_string(n); };
    return two(parts[0]) + ":" + two(parts[1]) + ":" + two(parts[2]);
}

bool MToolBasketModule::ToolBasketIsOpen() const {
    // Comes before the ladder test, so the period can start or restart even while the player is on
    // a ladder that hides the basket.
    if (!IsScheduleOpen()) return false;
    const auto levels = V::Module<MLevelModule>();
    // Without the level module the ladder counts as AllLevels, which leaves the answer to the
    // schedule.
    const ELevel ladder = levels ? levels->e_level : ELevel::AllLevels;
    return ladder != ELevel::ActivityLevels && ladder != ELevel::FestivalLevels &&
           ladder != ELevel::MonthlyLevels;
}

}  // namespace Lurix
