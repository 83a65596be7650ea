// The Festival event module.
#include "game/events/MFestivalModule.h"

#include <algorithm>

#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/records/EventMissions.h"
#include "game/events/EventPeriod.h"
#include "game/events/MActivityOpenModule.h"
#include "game/events/tables/FestivalSheetData.h"

namespace Lurix {

// Decides whether the festival runs, starts its periods and moves through its chapters as time
// passes. festivalIsOpen reads the schedule and may store a new start in the archive; InitFestival
// builds on that start to find the current chapter and begin its missions. JudgeFestivalLevel and
// GetNextMissionTime depend on the chapter InitFestival last chose, and do nothing or return 0
// without one. The archive and the level module are held weakly and locked on use.
ENGINE_TYPE_DEFINE(MFestivalModule, "Lurix.MFestivalModule")

namespace {

constexpr int32_t kFestivalFunc = static_cast<int32_t>(EActivityOpenFunc::Festival);

}  // namespace

void MFestivalModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _levelModule = V::Module<MLevelModule>();
}

bool MFestivalModule::festivalIsOpen() {
    const auto archive = _archive.lock();
    if (!archive) return false;
    const EventSchedule s = EventPeriod::Read(kFestivalFunc);
    if (!s.open) return false;
    auto& a = *archive;
    switch (s.type) {
        case 3: {
            if (s.Days() == 0) return false;
            if (a.firstOpenFestivalDateTime().ticks() == 0) StartPeriod(s.Days());
            if (EventPeriod::IsInTime(EventPeriod::DaysToSeconds(a.festivalOpenDays()),
                                      a.firstOpenFestivalDateTime()))
                return true;
            // A cycle that ended starts the next one at once: the event never closes by time.
            StartPeriod(s.Days());
            return true;
        }
        case 2:
            if (s.Days() == 0) return false;
            if (a.firstOpenFestivalDateTime().ticks() == 0) StartPeriod(s.Days());
            // The window is the row's days: the stored count is shared with the Monthly event,
            // whose period start writes its own there once the Festival's week is over, which
            // would open the finished Festival again.
            return EventPeriod::IsInTime(EventPeriod::DaysToSeconds(s.Days()), a.firstOpenFestivalDateTime());
        // Week days are handled by a shared helper, which is given this event's getter and setter
        // for the start, and the reset to run.
        case 1:
            return EventPeriod::WeekDaysOpen(s, a, &MArchiveModule::firstOpenFestivalDateTime,
                                             &MArchiveModule::setFirstOpenFestivalDateTime,
                                             [this] { ResetFestivalData(); });
        default:
            return false;
    }
}

// The archive is used without a test, so the caller has to hold it already, as festivalIsOpen
// does.
void MFestivalModule::StartPeriod(int32_t days) {
    const auto archive = _archive.lock();
    archive->setFirstOpenFestivalDateTime(archive->currentLocalDT());
    archive->setFestivalOpenDays(days);
    archive->setFestivalCurLevel(1);
    archive->setFestivalLoginDays(1);
    ResetFestivalData();
}

// Also run when a new chapter begins, so it leaves the period's start, day count and
// festivalCurLevel alone.
void MFestivalModule::ResetFestivalData() {
    const auto archive = _archive.lock();
    if (!archive) return;
    archive->setIsNewTask(true);
    archive->setFestivalDisplayLevel(1);
    EventMissionKinds::ResetCounters(*archive, _levelModule.lock().get());
}

// True only when this call started a new chapter's missions. False covers a closed event, no
// chapter due yet, a chapter already begun and the last chapter reached.
bool MFestivalModule::InitFestival() {
    if (!festivalIsOpen()) return false;
    const auto archive = _archive.lock();
    const auto& rows = V::SheetData<Festival_chapterSheetData>()->rows();
    // Once the chosen chapter's index has reached the row count, as index 4 does in a table of 4
    // rows, no later chapter is looked for.
    if (_curRowData && _curRowData->index >= static_cast<int32_t>(rows.size())) return false;
    _curRowData = nullptr;
    _preRowDataLevelCount = 0;
    auto sorted = rows;
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const auto& x, const auto& y) { return x->index < y->index; });
    const int32_t elapsed =
        EventPeriod::Elapsed(archive->firstOpenFestivalDateTime(), archive->currentLocalDT());
    for (const auto& row : sorted) {
        // delayTime is in seconds from the festival's start. The walk stops at the first chapter
        // not yet due, so delays have to rise with index. With delays 0, 86400 and 172800 and
        // 100000 seconds elapsed, the second chapter is chosen.
        if (row->delayTime > static_cast<float>(elapsed)) break;
        _curRowData = row;
        _preRowDataLevelCount += static_cast<int32_t>(row->level.size());
    }
    if (!_curRowData) return false;
    // The sum includes the current chapter, whose levels are taken off again: two chapters of 5
    // levels give 10 - 5 = 5, so the current one starts at level 6.
    _preRowDataLevelCount =
        std::max(0, _preRowDataLevelCount - static_cast<int32_t>(_curRowData->level.size()));
    const auto& missions = _curRowData->mission;
    // The first mission stands for the whole chapter: if it has a record, the chapter was begun
    // before and its progress must not be reset. The chapter fields above are refreshed even so.
    if (!missions.empty() && archive->festivalTaskData.HasData(missions.front())) return false;
    archive->setFestivalCurLevel(_preRowDataLevelCount + 1);
    EventPeriod::StartMissions(archive->festivalTaskData, missions);
    ResetFestivalData();
    return true;
}

void MFestivalModule::CheckTaskComplete() {
    const auto archive = _archive.lock();
    if (!archive) return;
    const auto level = _levelModule.lock();
    for (const auto& record : archive->festivalTaskData.dynamicDataList) {
        const auto row = record ? record->row() : nullptr;
        if (row && EventMissionKinds::IsComplete(row->type, row->param, *archive, level.get(), false))
            record->Complete();
    }
}

void MFestivalModule::JudgeFestivalLevel() {
    const auto archive = _archive.lock();
    if (!archive || !_curRowData) return;
    const int32_t last = _preRowDataLevelCount + static_cast<int32_t>(_curRowData->level.size());
    // Wraps within the chapter: with 5 levels before it and 5 in it, level 11 goes back to 6.
    if (archive->festivalCurLevel() > last) archive->setFestivalCurLevel(_preRowDataLevelCount + 1);
}

int32_t MFestivalModule::GetFestivalChaperReward(int32_t level) {
    for (const auto& row : V::SheetData<Festival_chapterSheetData>()->rows()) {
        if (std::find(row->level.begin(), row->level.end(), level) != row->level.end()) return row->rewards;
    }
    return 0;
}

std::shared_ptr<Festival_chapterRowData> MFestivalModule::GetFestivalChaperByIndex(int32_t index) const {
    for (const auto& row : V::SheetData<Festival_chapterSheetData>()->rows()) {
        if (row->index == index) return row;
    }
    return nullptr;
}

int32_t MFestivalModule::GetNextMissionTime() const {
    if (!_curRowData) return 0;
    const auto next = GetFestivalChaperByIndex(_curRowData->index + 1);
    // Counted from the festival's start, not from now; 0 also stands for no next chapter.
    return next ? static_cast<int32_t>(next->delayTime) : 0;
}

int32_t MFestivalModule::GetTotalTime() const {
    const auto archive = _archive.lock();
    if (!archive) return 0;
    switch (EventPeriod::Read(kFestivalFunc).type) {
        case 2:
            return EventPeriod::DaysToSeconds(archive->festivalOpenDays());
        case 1:
            return static_cast<int32_t>(EventPeriod::WeekDaysLength(archive->festivalOpenDays(),
                                                                    archive->firstOpenFestivalDateTime()));
        default:
            return 0;
    }
}

int32_t MFestivalModule::LastDay() {
    const auto archive = _archive.lock();
    if (!archive) return 0;
    const int32_t days =
        EventPeriod::Elapsed(archive->firstOpenFestivalDateTime(), archive->currentLocalDT()) / 86400;
    // 200000 elapsed seconds are 2 whole days, so 5 of 7 are left; a late call gives 0 rather than
    // a negative number.
    return std::max(0, archive->festivalOpenDays() - days);
}

int32_t MFestivalModule::LastDayTime() {
    const auto archive = _archive.lock();
    if (!archive) return 0;
    // Subtracted in 64 bits so that extreme values cannot overflow. Exactly 86400 is still
    // reported, more than that gives 0, and a negative rest is passed on.
    const int64_t left = int64_t{GetTotalTime()} - EventPeriod::Elapsed(archive->firstOpenFestivalDateTime(),
                                                                        archive->currentLocalDT());
    return left <= 86400 ? static_cast<int32_t>(std::max<int64_t>(left, INT32_MIN)) : 0;
}

bool MFestivalModule::IsShopCanExchange() const {
    const auto archive = _archive.lock();
    return archive && EventPeriod::CanExchange(V::SheetData<Festival_shopSheetData>()->rows(),
                                               static_cast<int32_t>(EItem::FESTIVAL_ITEM),
                                               archive->GetItemNum(EItem::FESTIVAL_ITEM));
}

bool MFestivalModule::IsFestivalMissionFinish() const {
    const auto archive = _archive.lock();
    // A missing archive counts as finished here, unlike in the two task tests below, which then
    // return false.
    return !archive || EventPeriod::AllFinished(archive->festivalTaskData);
}

bool MFestivalModule::IsTaskDoing(int32_t taskKey) const {
    const auto archive = _archive.lock();
    const auto record = archive ? archive->festivalTaskData.GetData(taskKey) : nullptr;
    return record && record->isDoing();
}

bool MFestivalModule::IsTaskFinish(int32_t taskKey) const {
    const auto archive = _archive.lock();
    const auto record = archive ? archive->festivalTaskData.GetData(taskKey) : nullptr;
    return record && record->isFinished();
}

}  // namespace Lurix
