// The Monthly mission event.
#include "game/events/MMonthlyModule.h"

#include <algorithm>
#include <cmath>

#include "engine/time/LocalZone.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MFeatureModules.h"
#include "game/base/MLevelModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/records/EventMissions.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/events/EventPeriod.h"
#include "game/events/MActivityOpenModule.h"
#include "game/events/MFestivalModule.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/events/tables/MonthlySheetData.h"

namespace Lurix {

// Runs a mission event whose progress lives in the archive, while this object caches the chapter
// rows in force and the energy lock. Asking monthlyIsOpen can itself start a period, so the
// question may write to the archive. InitMonthly asks it first, then picks the chapters for the
// ladder position and the elapsed time and creates missions, which CheckTaskComplete later marks.
// CountDownResetAll starts the period over when the month changes and runs InitMonthly again.
// Energy is a loop of its own: CountDownEnergy measures the time since a stored begin moment and
// hands a due refill to IncreasEnergy.
ENGINE_TYPE_DEFINE(MMonthlyModule, "Lurix.MMonthlyModule")

namespace {

constexpr int32_t kMonthlyFunc = static_cast<int32_t>(EActivityOpenFunc::Monthly);

int32_t DaysLeftInMonth(engine::DateTime t) {
    // Today is not counted: the 10th of a month with 30 days gives 30 - 10 = 20, and the last day
    // of a month gives 0.
    return engine::DateTime::DaysInMonth(t.year(), t.month()) - t.day();
}

// Seconds from t to the start of the next month.
int32_t SecondsToMonthEnd(engine::DateTime t) {
    // The days after today, plus what is left of today. At 18:00 on the 29th of a month with 30
    // days: 1 * 86400 - 64800 + 86400 = 108000 seconds, or 30 hours.
    return DaysLeftInMonth(t) * 86400 - EventPeriod::SecondsOfDay(t) + 86400;
}

}  // namespace

void MMonthlyModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _levelModule = V::Module<MLevelModule>();
}

int32_t MMonthlyModule::maxEnergy() const {
    const auto row = V::SheetData<ItemSheetData>()->GetRowData(static_cast<int32_t>(EItem::ENERGY), true);
    // A cap of 0 would make any amount of energy count as full, which is why monthlyIsOpen asks
    // HasEnergyRow before a period can start.
    return row ? row->initNum : 0;
}

bool MMonthlyModule::HasEnergyRow() {
    if (V::SheetData<ItemSheetData>()->GetRowData(static_cast<int32_t>(EItem::ENERGY), true)) return true;
    if (!_energyRowErrorLogged) {
        _energyRowErrorLogged = true;
        V::LogError("Item has no row " + std::to_string(static_cast<int32_t>(EItem::ENERGY)) +
                    ": the Monthly event has no energy cap and stays closed");
    }
    return false;
}

// A closed schedule, a running Festival and a missing energy row all return before the switch, so
// none of them can start a period and overwrite the values shared with the Festival.
bool MMonthlyModule::monthlyIsOpen() {
    const auto archive = _archive.lock();
    if (!archive) return false;
    const EventSchedule s = EventPeriod::Read(kMonthlyFunc);
    if (!s.open) return false;
    const auto festival = V::Module<MFestivalModule>();
    if (festival && festival->festivalIsOpen()) return false;
    if (!HasEnergyRow()) return false;
    auto& a = *archive;
    switch (s.type) {
        case 3:
            // Type 3 has no time test: ticks of 0 mean that no period was started, and any other
            // start moment answers true. The turn of the month is left to CountDownResetAll.
            if (a.firstOpenMonthlyDateTime().ticks() != 0) return true;
            if (s.Days() == 0) return false;
            StartPeriod(s.Days());
            return true;
        case 2:
            if (s.Days() == 0) return false;
            // Type 2 lasts a number of days from its start. The length is read back from the
            // archive, so a running period keeps the days stored when it began. Once it has run
            // out it is not started again here, because the start moment is no longer 0.
            if (a.firstOpenMonthlyDateTime().ticks() == 0) StartPeriod(s.Days());
            return EventPeriod::IsInTime(EventPeriod::DaysToSeconds(a.festivalOpenDays()),
                                         a.firstOpenMonthlyDateTime());
        case 1:
            // The helper gets the getter and setter of the Monthly start moment and a callback
            // that restarts the counters; StartPeriod is not used on this path.
            return EventPeriod::WeekDaysOpen(s, a, &MArchiveModule::firstOpenMonthlyDateTime,
                                             &MArchiveModule::setFirstOpenMonthlyDateTime,
                                             [this] { ResetFestivalData(); });
        default:
            return false;
    }
}

// Needs a live archive, which monthlyIsOpen has already locked when it calls. The length is stored
// beside the start because the type 2 test reads both.
void MMonthlyModule::StartPeriod(int32_t days) {
    const auto archive = _archive.lock();
    archive->setFirstOpenMonthlyDateTime(archive->currentLocalDT());
    archive->setFestivalOpenDays(days);
    archive->setFestivalCurLevel(1);
    archive->setFestivalLoginDays(1);
    archive->setFestivalDisplayLevel(1);
    ResetFestivalData();
    archive->ModifyItemNum(EItem::ENERGY, maxEnergy(), true);
}

void MMonthlyModule::ResetFestivalData() {
    const auto archive = _archive.lock();
    if (!archive) return;
    archive->setIsNewTask(true);
    // A lost level module is passed on as null, while a lost archive has ended the call before
    // anything is written.
    EventMissionKinds::ResetCounters(*archive, _levelModule.lock().get());
}

void MMonthlyModule::CountDownResetAll() {
    const auto archive = _archive.lock();
    if (!archive) return;
    const engine::DateTime now = archive->currentLocalDT();
    const engine::DateTime first = archive->firstOpenMonthlyDateTime();
    // The year is compared too, so a start exactly twelve months ago is not taken for the present
    // month. A start on the 31st is over the next day.
    if (first.year() == now.year() && first.month() == now.month()) return;
    const EventSchedule s = EventPeriod::Read(kMonthlyFunc);
    // Must be written before InitMonthly runs below: that call measures the elapsed time from this
    // moment, so the task chapters unlock from the beginning again.
    archive->setFirstOpenMonthlyDateTime(now);
    archive->setFestivalOpenDays(s.Days());
    archive->setFestivalCurLevel(1);
    archive->setFestivalLoginDays(1);
    archive->setFestivalDisplayLevel(1);
    // InitMonthly keeps a row whose index has reached the row count. Without this clearing, the
    // last chapters of the old month would stay in force.
    _curLevelRowData = nullptr;
    _curTaskRowData = nullptr;
    archive->setCurrentMonthlyShopList({});
    archive->setMonthlyEntryGameNum(0);
    ResetFestivalData();
    InitMonthly();
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendUserEvent("side_level_progress",
                                  std::to_string(MDefine::MONTHLY_LEVEL_INDEX + archive->festivalCurLevel()));
    // The open panel goes back to its level tab with the new month's first level.
    if (const auto panel = OpenPanel()) panel->OnClickRebornQuest();
}

std::shared_ptr<MMonthlyPanel> MMonthlyModule::OpenPanel() {
    const auto ui = V::UIModule();
    const auto panel = ui ? ui->GetPanel<MMonthlyPanel>() : nullptr;
    return panel && panel->isOpened() ? panel : nullptr;
}

bool MMonthlyModule::InitMonthly() {
    if (!monthlyIsOpen()) return false;
    const auto archive = _archive.lock();
    // Below the cap the lock is off and CountDownEnergy goes on from the stored begin moment, so
    // time spent away still refills energy.
    isCountDownLock = archive->GetItemNum(EItem::ENERGY) >= maxEnergy();

    MonthlyShopStructList stock = archive->currentMonthlyShopList();
    bool seeded = false;
    for (const auto& row : V::SheetData<Monthly_shopSheetData>()->rows()) {
        // A data_key of 0 means that the stock has no entry for this row. Existing entries stay as
        // they are, so running InitMonthly again in the same month does not put a limit back to
        // the table's value.
        if (stock.GetDataByKey(row->key).data_key != 0) continue;
        stock.AddMonthlyShopData(row->key, row->limit, row->itemType);
        seeded = true;
    }
    if (seeded) archive->setCurrentMonthlyShopList(stock);

    const auto& levelRows = V::SheetData<Monthly_levelchapterSheetData>()->rows();
    // Looked up again on each call until the last chapter is reached: with 4 rows, a current index
    // of 3 is searched anew and an index of 4 is kept.
    if (!_curLevelRowData || _curLevelRowData->index < static_cast<int32_t>(levelRows.size())) {
        _curLevelRowData = nullptr;
        auto sorted = levelRows;
        // Lowest index first, so a key listed twice belongs to the earlier chapter. Sorting a copy
        // leaves the table's own order alone, which GetMonthlyChaperReward walks.
        std::stable_sort(sorted.begin(), sorted.end(),
                         [](const auto& x, const auto& y) { return x->index < y->index; });
        const int32_t key = MDefine::MONTHLY_LEVEL_ID + archive->festivalCurLevel();
        for (const auto& row : sorted) {
            if (std::find(row->level.begin(), row->level.end(), key) == row->level.end()) continue;
            _curLevelRowData = row;
            break;
        }
    }

    const auto& taskRows = V::SheetData<Monthly_taskchapterSheetData>()->rows();
    // After the last chapter nothing is left to unlock; returning here leaves its missions and
    // counters untouched.
    if (_curTaskRowData && _curTaskRowData->index >= static_cast<int32_t>(taskRows.size())) return false;
    _curTaskRowData = nullptr;
    auto sorted = taskRows;
    // Highest index first, so the first row whose delay has passed is the newest one unlocked.
    // With delays of 0, 86400 and 172800 for indexes 1 to 3 and 100000 seconds elapsed, index 3 is
    // skipped and index 2 taken.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& x, const auto& y) { return x->index > y->index; });
    const int32_t elapsed =
        EventPeriod::Elapsed(archive->firstOpenMonthlyDateTime(), archive->currentLocalDT());
    for (const auto& row : sorted) {
        if (row->delayTime > static_cast<float>(elapsed)) continue;
        _curTaskRowData = row;
        break;
    }
    if (!_curTaskRowData) return false;
    const auto& missions = _curTaskRowData->mission;
    // The first mission stands for the whole chapter: if the archive has it, the chapter was
    // started by an earlier call, and going on would set the running counters back to 0.
    if (!missions.empty() && archive->monthlyTaskData.HasData(missions.front())) return false;
    EventPeriod::StartMissions(archive->monthlyTaskData, missions);
    ResetFestivalData();
    return true;
}

void MMonthlyModule::CheckTaskComplete() {
    const auto archive = _archive.lock();
    if (!archive) return;
    const auto level = _levelModule.lock();
    // Goes by the records in the archive, not by the current task row, so it also works before
    // InitMonthly has picked one. Records without a table row are skipped.
    for (const auto& record : archive->monthlyTaskData.dynamicDataList) {
        const auto row = record ? record->row() : nullptr;
        if (row && EventMissionKinds::IsComplete(row->type, row->param, *archive, level.get(), true))
            record->Complete();
    }
}

// Takes the full key as the table lists it, not the ladder position; InitMonthly forms such a key
// by adding MONTHLY_LEVEL_ID. An unlisted key earns 0.
int32_t MMonthlyModule::GetMonthlyChaperReward(int32_t level) {
    for (const auto& row : V::SheetData<Monthly_levelchapterSheetData>()->rows()) {
        if (std::find(row->level.begin(), row->level.end(), level) != row->level.end()) return row->rewards;
    }
    return 0;
}

std::shared_ptr<Monthly_levelchapterRowData> MMonthlyModule::GetMonthlyChaperByIndex(int32_t index) const {
    for (const auto& row : V::SheetData<Monthly_levelchapterSheetData>()->rows()) {
        if (row->index == index) return row;
    }
    return nullptr;
}

int32_t MMonthlyModule::LastDay() {
    const auto archive = _archive.lock();
    return archive ? DaysLeftInMonth(archive->currentLocalDT()) : 0;
}

int32_t MMonthlyModule::CountDownMonthlyTime() {
    const auto archive = _archive.lock();
    return archive ? SecondsToMonthEnd(archive->currentLocalDT()) : 0;
}

std::shared_ptr<Monthly_taskchapterRowData> MMonthlyModule::NextTaskChapter() const {
    // Chapter indexes count from 1, so without a current chapter the search is for the first one.
    // The last chapter, or a gap in the indexes, gives null.
    const int32_t index = (_curTaskRowData ? _curTaskRowData->index : 0) + 1;
    for (const auto& row : V::SheetData<Monthly_taskchapterSheetData>()->rows()) {
        if (row->index == index) return row;
    }
    return nullptr;
}

int32_t MMonthlyModule::GetNextMissionTime() {
    const auto archive = _archive.lock();
    if (!archive) return 0;
    const engine::DateTime first = archive->firstOpenMonthlyDateTime();
    const int32_t elapsed = EventPeriod::Elapsed(first, archive->currentLocalDT());
    const auto next = NextTaskChapter();
    const int32_t t = next ? static_cast<int32_t>(next->delayTime) : 0;
    // Compares two waits from now. With t = 172800 and 100000 elapsed, the unlock is 72800 seconds
    // away, so t is returned while at least that much of the month is left.
    if (next && t > 0 && int64_t{CountDownMonthlyTime()} >= int64_t{t} - elapsed) return t;
    // Counted from the period start like t above, not from now, so either result can be set
    // against the same elapsed time.
    return SecondsToMonthEnd(first);
}

int32_t MMonthlyModule::CountDownMonthlyMissionTime() {
    const int32_t m = CountDownMonthlyTime();
    const auto next = NextTaskChapter();
    const auto archive = _archive.lock();
    if (!archive || !next || static_cast<int32_t>(next->delayTime) <= 0) return m;
    const int32_t elapsed =
        EventPeriod::Elapsed(archive->firstOpenMonthlyDateTime(), archive->currentLocalDT());
    // The shorter wait wins: 72800 seconds to the unlock against 50000 to the month's end gives
    // 50000.
    return static_cast<int32_t>(
        std::min<int64_t>(m, int64_t{static_cast<int32_t>(next->delayTime)} - elapsed));
}

bool MMonthlyModule::IsShopCanExchange() const {
    const auto archive = _archive.lock();
    return archive && EventPeriod::CanExchange(V::SheetData<Monthly_shopSheetData>()->rows(),
                                               static_cast<int32_t>(EItem::HALCY_SEED),
                                               archive->GetItemNum(EItem::HALCY_SEED));
}

bool MMonthlyModule::IsMissionComplete() const {
    const auto archive = _archive.lock();
    if (!archive) return false;
    const auto& list = archive->monthlyTaskData.dynamicDataList;
    return std::any_of(list.begin(), list.end(), [](const auto& r) { return r && r->isCompleted(); });
}

bool MMonthlyModule::IsMonthlyMissionFinish() const {
    const auto archive = _archive.lock();
    // Without an archive this answers true, while the other yes-or-no queries around it answer
    // false.
    return !archive || EventPeriod::AllFinished(archive->monthlyTaskData);
}

bool MMonthlyModule::IsTaskDoing(int32_t taskKey) const {
    const auto archive = _archive.lock();
    const auto record = archive ? archive->monthlyTaskData.GetData(taskKey) : nullptr;
    return record && record->isDoing();
}

bool MMonthlyModule::IsTaskFinish(int32_t taskKey) const {
    const auto archive = _archive.lock();
    const auto record = archive ? archive->monthlyTaskData.GetData(taskKey) : nullptr;
    return record && record->isFinished();
}

int32_t MMonthlyModule::GetEnergyCountDownTime() {
    const int32_t period = _energy_count_down_time;
    const auto archive = _archive.lock();
    const auto note = V::Module<MNotePass>();
    if (!archive || !note || !note->zuvuNoteIsOpen()) return period;
    // The first perk owned decides, with ENERGETIC2 asked first, so the two cuts do not add up.
    for (const EItem perk : {EItem::ENERGETIC2, EItem::ENERGETIC1}) {
        if (archive->GetItemNum(perk) < 1) continue;
        // The perk number is a fraction of the period: 0.25 of 900 cuts 225 seconds and leaves
        // 675.
        const double cut = static_cast<double>(note->GetPerkNum(static_cast<int32_t>(perk))) * period;
        return period - static_cast<int32_t>(std::trunc(cut));
    }
    return period;
}

int32_t MMonthlyModule::CountDownEnergy() {
    const auto archive = _archive.lock();
    if (!archive) return -1;
    const engine::DateTime now = archive->currentLocalDT();
    // The begin moment is set when energy is first seen below the cap, so time spent full does not
    // count towards a point.
    if (isCountDownLock) {
        if (archive->GetItemNum(EItem::ENERGY) >= maxEnergy()) return -1;
        isCountDownLock = false;
        archive->setEnergyCountDownBeginDateTime(now);
    }
    const int32_t period = GetEnergyCountDownTime();
    // Real time since the refill began: a daylight-saving change gives or takes no energy.
    const double h =
        static_cast<double>(engine::LocalZone::TicksBetween(archive->energyCountDownBeginDateTime(), now)) /
        static_cast<double>(engine::DateTime::TicksPerSecond);
    // At exactly one period the result is 0, and the point comes just after. The call that refills
    // returns a full period; the next one takes off the remainder already run.
    if (h > period) {
        IncreasEnergy(h);
        return period;
    }
    return static_cast<int32_t>(period - h);
}

void MMonthlyModule::IncreasEnergy(double afterSeconds) {
    const auto archive = _archive.lock();
    if (!archive) return;
    const int32_t owned = archive->GetItemNum(EItem::ENERGY);
    const int32_t cap = maxEnergy();
    if (owned >= cap) return;
    // A perk that cuts the whole period would give 0 and a division by zero below.
    const int32_t period = std::max(1, GetEnergyCountDownTime());
    // Whole periods strictly inside the time, counted by division so a long absence costs nothing.
    const int64_t k = afterSeconds > period ? static_cast<int64_t>(std::ceil(afterSeconds / period)) - 1 : 0;
    if (k >= 1) {
        // Moves on by the counted periods, not to the present moment, so the remainder is kept:
        // 2000 - 1800 leaves 200 seconds towards the next point.
        archive->setEnergyCountDownBeginDateTime(engine::LocalZone::AddTicks(
            archive->energyCountDownBeginDateTime(), k * period * engine::DateTime::TicksPerSecond));
    }
    // Kept in 64 bits until the cap is applied, so a huge k cannot overflow. With 4 owned, k = 3
    // and a cap of 5, the new total is 5 and the report says 1 gained, not 3.
    const int64_t reached = int64_t{owned} + k;
    const auto now = static_cast<int32_t>(std::min<int64_t>(cap, reached));
    if (reached >= cap) isCountDownLock = true;
    if (const auto statistics = V::Module<MStatisticsModule>())
        statistics->SendResourceEvent("energy_free", "", static_cast<int32_t>(EItem::ENERGY), now - owned,
                                      {});
    archive->ModifyItemNum(EItem::ENERGY, now, true);
    if (const auto panel = OpenPanel()) panel->UpdateEnergyNum();
}

}  // namespace Lurix
