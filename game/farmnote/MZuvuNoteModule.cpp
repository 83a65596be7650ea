// The pass module: window, counters, challenges, reward track and perks.
#include "game/farmnote/MZuvuNoteModule.h"

#include <algorithm>
#include <set>
#include <string>

#include "engine/core/PlayRandom.h"
#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/records/EventRecords.h"
#include "game/base/tables/Activity_openSheetData.h"
#include "game/events/MActivityOpenModule.h"
#include "game/farmnote/tables/FarmnoteSheetData.h"

namespace Lurix {

// Runs the pass from its dated window down to its rewards. Asking zuvuNoteIsOpen stamps the
// player's first opening and resets the counters, and InitZuvuNote then adds reward records,
// unlocks chapters by the time since that stamp and draws the day's challenges. Play and spending
// raise two counter lists in the archive, one for the window and one for the day, which the
// CheckTaskComplete pair tests to complete challenges. The reward track depends on the water drops
// owned. Nearly all state lives in the archive; the module itself keeps the current chapter.
ENGINE_TYPE_DEFINE(MZuvuNoteModule, "Lurix.MZuvuNoteModule")

const std::shared_ptr<Farmnote_missionRowData>& MZuvuNoteMissionDynamicData::row() {
    // The row is looked up on first use and kept; a failed lookup is not remembered and is tried
    // again on the next call.
    if (!_row) _row = V::SheetData<Farmnote_missionSheetData>()->GetRowData(key());
    return _row;
}

namespace {

// The deadline type whose deadline list holds a year, a month and a day.
constexpr int32_t kDeadlineDated = 4;
// Keeps the two sides of a step apart in statistics: the free claim of step 7 is reported as 7,
// the paid one as 1007.
constexpr int32_t kRewardStatisticsPaidOffset = 1000;

int32_t At(const std::vector<int32_t>& list, size_t i) {
    // A missing entry reads as 0, so short parameter lists and short saved counter lists need no
    // check at the call sites.
    return i < list.size() ? list[i] : 0;
}

// The counter of each item a booster challenge names: use and bought-in-level counters.
int32_t BoosterIndex(int32_t item, EZuvuNoteTaskDataType wild, EZuvuNoteTaskDataType five,
                     EZuvuNoteTaskDataType undo) {
    // The caller chooses the family by the three counters it passes, so uses and purchases share
    // one item mapping. An item outside the three gives -1, which the tests treat as no counter.
    switch (static_cast<EItem>(item)) {
        case EItem::WILD_POKER:
            return static_cast<int32_t>(wild);
        case EItem::ADD_FIVE_POKER:
            return static_cast<int32_t>(five);
        case EItem::UNDO_PROP:
            return static_cast<int32_t>(undo);
        default:
            return -1;
    }
}

// The counter of each card kind a collect challenge names.
int32_t KindIndex(int32_t kind) {
    // The kinds are not consecutive, hence a switch rather than an offset: kind 3 gives counter 13
    // and kind 6 gives counter 15, while kinds 2 and 5 have none.
    switch (kind) {
        case 1:
            return static_cast<int32_t>(EZuvuNoteTaskDataType::GrassPoker);
        case 3:
            return static_cast<int32_t>(EZuvuNoteTaskDataType::HammerPoker);
        case 4:
            return static_cast<int32_t>(EZuvuNoteTaskDataType::WaterPoker);
        case 6:
            return static_cast<int32_t>(EZuvuNoteTaskDataType::SunPoker);
        default:
            return -1;
    }
}

int32_t UseIndex(int32_t item) {
    using D = EZuvuNoteTaskDataType;
    return BoosterIndex(item, D::UseWildCard, D::UseAddFiveCard, D::UseBackNum);
}

// A counter of the list (-1 names none) at least at the goal.
bool AtLeast(const std::vector<int32_t>& list, int32_t index, int32_t goal) {
    // The sign is tested before the cast: -1 as a size_t would lie past the end and read as 0, and
    // a goal of 0 would then pass.
    return index >= 0 && At(list, static_cast<size_t>(index)) >= goal;
}

}  // namespace

// The modules are held weakly and looked up again on demand, but the spending subscription is made
// only here. If there is no archive at this moment, spending is not counted through it.
void MZuvuNoteModule::Initialize() {
    VModule::Initialize();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    _archive = archive;
    _mActivityOpenModule = V::Module<MActivityOpenModule>();
    _levelModule = V::Module<MLevelModule>();
    if (archive)
        _itemSpentSubscription = engine::Subscription(
            archive, archive->onItemSpent,
            engine::Event<EItem, int32_t, bool>::Handler::Bind(this, &MZuvuNoteModule::OnItemSpent));
}

void MZuvuNoteModule::DoDestroy() {
    // The handler is bound to this object, so it is released before the base class tears the
    // module down.
    _itemSpentSubscription.Reset();
    VModule::DoDestroy();
}

void MZuvuNoteModule::OnItemSpent(EItem item, int32_t spent, bool changed) {
    // The type is asked only for the item it counts: the question may open the window.
    if (item == EItem::GOLD && changed)
        CountSpent(EZuvuNoteTaskType::UseCoinNum, EZuvuNoteTaskDataType::UseCoinNum, spent);
    // Energy counts whatever the changed flag says, while gold above counts only with it set.
    if (item == EItem::ENERGY) CountSpent(EZuvuNoteTaskType::Energy, EZuvuNoteTaskDataType::Energy, spent);
}

// Raises both lists by the amount spent, provided an active or daily challenge of this type exists
// in whatever state. The window's list has a further condition of its own in
// AddZuvuNoteActiveData; the day's list is written directly here.
void MZuvuNoteModule::CountSpent(EZuvuNoteTaskType type, EZuvuNoteTaskDataType index, int32_t spent) {
    if (!IsTaskHasTaskType(type)) return;
    AddZuvuNoteActiveData(index, spent);
    const auto a = archive();
    if (!a) return;
    // A shorter stored list grows to fit.
    auto& counters = a->_currentZuvuNoteDailyTaskStruct._task_data_list;
    const auto i = static_cast<size_t>(index);
    if (counters.size() <= i) counters.resize(i + 1, 0);
    counters[i] += spent;
}

std::shared_ptr<MArchiveModule> MZuvuNoteModule::archive() {
    auto a = _archive.lock();
    // The weak pointer may be empty because Initialize found no archive or because the archive has
    // gone since, so it is fetched again and kept.
    if (!a) {
        a = V::ArchiveModule<MArchiveModule>();
        _archive = a;
    }
    return a;
}

// --- the window ---

std::shared_ptr<MActivityOpenModule> MZuvuNoteModule::schedule() {
    auto found = _mActivityOpenModule.lock();
    if (!found) {
        found = V::Module<MActivityOpenModule>();
        _mActivityOpenModule = found;
    }
    return found;
}

// Reads the window from the schedule row without asking whether the present lies in it. The start
// is midnight of the deadline date and reset is its length in days: {2030, 3, 1} with reset 28
// lasts 28 x 86400 = 2419200 seconds. Returns false and leaves out untouched if the row is
// missing, is of another deadline type or has fewer than three date parts.
bool MZuvuNoteModule::ScheduleWindow(Window& out) {
    const auto schedule = this->schedule();
    if (!schedule) return false;
    const auto record = schedule->GetOpenData(EActivityOpenFunc::ZuvuNote);
    const auto row = record ? record->row() : nullptr;
    if (!row || row->deadline_type != kDeadlineDated || row->deadline.size() < 3) return false;
    const engine::DateTime start(row->deadline[0], row->deadline[1], row->deadline[2]);
    // A negative reset makes an empty window instead of one ending before it starts; out.reset
    // still carries the raw value.
    const int64_t days = std::max<int64_t>(row->reset, 0);
    out.startTicks = start.ticks();
    out.totalTime = MTools::SecondsUntil(start.ticks() + days * engine::DateTime::TicksPerDay, start.ticks());
    out.reset = row->reset;
    return true;
}

// This question changes state. The first call inside a window stamps the opening time and clears
// both counter lists; a call after the window has passed clears the stamp, so that the next window
// starts afresh. A true result also means that the archive was found, which callers rely on when
// they use it unchecked.
bool MZuvuNoteModule::zuvuNoteIsOpen() {
    const auto schedule = this->schedule();
    if (!schedule || !schedule->IsOpen(EActivityOpenFunc::ZuvuNote)) return false;
    Window window;
    if (!ScheduleWindow(window)) return false;
    const auto a = archive();
    if (!a) return false;
    if (schedule->IsInTime(window.totalTime, engine::DateTime(window.startTicks))) {
        // Ticks of 0 mean not opened in this window; any other stamp means that the resets below
        // have been done and must not wipe progress again.
        if (a->firstOpenZuvuNoteDateTime().ticks() != 0) return true;
        a->setFirstOpenZuvuNoteDateTime(a->currentLocalDT());
        ResetActiveZuvuNoteData();
        ResetDailyZuvuNoteData();
        return true;
    }
    if (a->firstOpenZuvuNoteDateTime().ticks() != 0) a->setFirstOpenZuvuNoteDateTime(engine::DateTime(0));
    return false;
}

int32_t MZuvuNoteModule::GetTotalTime() {
    Window window;
    return ScheduleWindow(window) ? window.totalTime : 0;
}

// Measured from the scheduled start, not from the player's first opening. A window of two days
// with 90000 seconds elapsed leaves 172800 - 90000 = 82800.
int32_t MZuvuNoteModule::RemainingTime() {
    Window window;
    const auto a = archive();
    if (!a || !ScheduleWindow(window)) return 0;
    const int32_t elapsed = MTools::SecondsUntil(a->currentLocalDT().ticks(), window.startTicks);
    return MTools::SaturatingAdd(window.totalTime, -static_cast<int64_t>(elapsed));
}

int32_t MZuvuNoteModule::LastDayTime() {
    const int32_t remaining = RemainingTime();
    // 82800 seconds left is returned as it is, 90000 gives 0. A 0 therefore also stands for more
    // than a day left.
    return remaining <= kSecondsPerDay ? remaining : 0;
}

int32_t MZuvuNoteModule::LastDay() {
    Window window;
    const auto a = archive();
    if (!a || !ScheduleWindow(window)) return 0;
    // Whole days since the player's first opening, rounded down: with reset 28, after three days
    // and five hours the result is 28 - 3 = 25. It stops at 0.
    const int32_t days = SecondsSinceFirstOpen() / kSecondsPerDay;
    return days < window.reset ? window.reset - days : 0;
}

// Chapter delays are compared with this span. It is meaningful only while zuvuNoteIsOpen has a
// stamp set; a cleared one is tick 0.
int32_t MZuvuNoteModule::SecondsSinceFirstOpen() {
    const auto a = archive();
    if (!a) return 0;
    return MTools::SecondsUntil(a->currentLocalDT().ticks(), a->firstOpenZuvuNoteDateTime().ticks());
}

// --- the counters ---

EZuvuNoteTaskType MZuvuNoteModule::GetZuvuNoteTaskTypeByTaskDataType(EZuvuNoteTaskDataType type) {
    using T = EZuvuNoteTaskType;
    // Listed in the order of counters 0 to 11, so position 5 yields ComboReward, which is type 8.
    // A change to the order of those counters must be made here too.
    static constexpr T kPlain[] = {
        T::LoginDays,          T::EntryLevelNum,   T::CompletedLevels, T::FlipHandPokerNum,
        T::SpecialAddPokerNum, T::ComboReward,     T::UnUseItem,       T::GetCoinNum,
        T::UseCoinNum,         T::GetHalcySeedNum, T::WatchAd,         T::Energy};
    const int32_t i = static_cast<int32_t>(type);
    if (i >= 0 && i <= 11) return kPlain[i];
    // Several counters share one type from here on: the four card kinds, then the three boosters
    // used and the three bought.
    if (i >= 12 && i <= 15) return T::CollectPoker;
    if (i >= 16 && i <= 18) return T::UseItemNum;
    if (i >= 19 && i <= 21) return T::LevelBuyItemNum;
    return T::None;
}

// Counts for the window only while a challenge of the matching type is still being done; otherwise
// the amount is dropped. The list thus holds no complete history, and targets are set relative to
// its value at unlock.
void MZuvuNoteModule::AddZuvuNoteActiveData(EZuvuNoteTaskDataType type, int32_t n) {
    const EZuvuNoteTaskType taskType = GetZuvuNoteTaskTypeByTaskDataType(type);
    const auto a = archive();
    if (taskType == EZuvuNoteTaskType::None || !a) return;
    for (const auto& record : a->zuvuNoteActiveTaskData.dynamicDataList) {
        if (!record || !record->isDoing()) continue;
        const auto& row = record->row();
        if (!row || row->type != static_cast<int32_t>(taskType)) continue;
        auto& list = a->_currentZuvuNoteActiveTaskStruct._task_data_list;
        const auto index = static_cast<size_t>(type);
        // A short saved list is widened to all counters at once, the new ones at 0.
        if (list.size() <= index) list.resize(kZuvuNoteTaskNum, 0);
        list[index] = MTools::SaturatingAdd(list[index], n);
        // Several running challenges of a type share this one counter, so the amount is added for
        // the first match and not once per challenge.
        return;
    }
}

// Looks at the active and the daily challenges in any state, completed ones included. It goes
// through zuvuNoteIsOpen and so may stamp the opening.
bool MZuvuNoteModule::IsTaskHasTaskType(EZuvuNoteTaskType type) {
    if (!zuvuNoteIsOpen()) return false;
    const auto a = archive();
    const auto wanted = static_cast<int32_t>(type);
    for (const auto& record : a->zuvuNoteActiveTaskData.dynamicDataList) {
        if (record && record->row() && record->row()->type == wanted) return true;
    }
    for (const auto& record : a->zuvuNoteDailyTaskData.dynamicDataList) {
        if (record && record->row() && record->row()->type == wanted) return true;
    }
    return false;
}

void MZuvuNoteModule::ResetActiveZuvuNoteData() {
    const auto a = archive();
    if (!a) return;
    a->_currentZuvuNoteActiveTaskStruct.ResetAllData();
    // The combo groups are shared by both resets: restarting either list of counters also discards
    // the combos gathered so far, after which the level module sets up its own combo data again.
    a->_currentComboGroup.clear();
    if (const auto level = V::Module<MLevelModule>()) level->InitComboGroupData();
}

void MZuvuNoteModule::ResetDailyZuvuNoteData() {
    const auto a = archive();
    if (!a) return;
    a->_currentZuvuNoteDailyTaskStruct.ResetAllData();
    a->_currentComboGroup.clear();
    if (const auto level = V::Module<MLevelModule>()) level->InitComboGroupData();
}

int32_t MZuvuNoteModule::Counter(const std::vector<int32_t>& list, int32_t index) const {
    return index >= 0 ? At(list, static_cast<size_t>(index)) : 0;
}

// --- challenges ---

int32_t MZuvuNoteModule::CounterIndexOf(const Farmnote_missionRowData& row) {
    using D = EZuvuNoteTaskDataType;
    // Translates a challenge into the counter that measures it. For collect, use and purchase
    // challenges the first parameter picks the counter: a CollectPoker row with param {3, 20} is
    // measured by HammerPoker, 13. The types judged from the level itself, RemainingCardNum and
    // PokerCombo, fall through to -1.
    switch (static_cast<EZuvuNoteTaskType>(row.type)) {
        case EZuvuNoteTaskType::LoginDays:
            return static_cast<int32_t>(D::LoginDays);
        case EZuvuNoteTaskType::EntryLevelNum:
            return static_cast<int32_t>(D::EntryLevelNum);
        case EZuvuNoteTaskType::CompletedLevels:
            return static_cast<int32_t>(D::CompletedLevels);
        case EZuvuNoteTaskType::FlipHandPokerNum:
            return static_cast<int32_t>(D::FlipHandPokerNum);
        case EZuvuNoteTaskType::SpecialAddPokerNum:
            return static_cast<int32_t>(D::SpecialAddPokerNum);
        case EZuvuNoteTaskType::ComboReward:
            return static_cast<int32_t>(D::ComboReward);
        case EZuvuNoteTaskType::UnUseItem:
            return static_cast<int32_t>(D::UnUseItem);
        case EZuvuNoteTaskType::GetCoinNum:
            return static_cast<int32_t>(D::GetCoinNum);
        case EZuvuNoteTaskType::UseCoinNum:
            return static_cast<int32_t>(D::UseCoinNum);
        case EZuvuNoteTaskType::GetHalcySeedNum:
            return static_cast<int32_t>(D::GetHalcySeedNum);
        case EZuvuNoteTaskType::WatchAd:
            return static_cast<int32_t>(D::WatchAd);
        case EZuvuNoteTaskType::Energy:
            return static_cast<int32_t>(D::Energy);
        case EZuvuNoteTaskType::CollectPoker:
            return KindIndex(At(row.param, 0));
        case EZuvuNoteTaskType::UseItemNum:
            return UseIndex(At(row.param, 0));
        case EZuvuNoteTaskType::LevelBuyItemNum:
            return BoosterIndex(At(row.param, 0), D::BuyWildCard, D::BuyAddFiveCard, D::BuyBackNum);
        default:
            return -1;
    }
}

// The goal follows the kind or item where there is one: {3, 20} gives 20 from the second place,
// while a plain counter's {20} gives it from the first.
int32_t MZuvuNoteModule::CountOf(const Farmnote_missionRowData& row) {
    switch (static_cast<EZuvuNoteTaskType>(row.type)) {
        case EZuvuNoteTaskType::CollectPoker:
        case EZuvuNoteTaskType::UseItemNum:
        case EZuvuNoteTaskType::LevelBuyItemNum:
            return At(row.param, 1);
        default:
            return At(row.param, 0);
    }
}

// Fixes the value the window's counter must reach: with the counter at 40 and a goal of 25 the
// target is 65. Progress made before the challenge was unlocked therefore does not count.
void MZuvuNoteModule::SetZuvuNoteActiveParamNew(MZuvuNoteActiveMissionDynamicData& data) {
    const auto& row = data.row();
    const auto a = archive();
    if (!row || !a) return;
    // A level-end test or a bought-in-level goal has no target on the running counters.
    const auto type = static_cast<EZuvuNoteTaskType>(row->type);
    if (type == EZuvuNoteTaskType::LevelBuyItemNum) return;
    const int32_t index = CounterIndexOf(*row);
    if (index < 0) return;
    data.SetParmaNew(MTools::SaturatingAdd(
        Counter(a->_currentZuvuNoteActiveTaskStruct._task_data_list, index), CountOf(*row)));
}

// Sets targets for the records already in the archive, so it has to run after a chapter's records
// were added; keys without a record are passed over.
void MZuvuNoteModule::SetZuvuNoteActive(int32_t row_index) {
    const auto a = archive();
    if (!a) return;
    for (const auto& chapter : V::SheetData<Farmnote_activechallengeSheetData>()->rows()) {
        if (!chapter || chapter->index != row_index) continue;
        for (const int32_t key : chapter->mission) {
            if (const auto record = a->zuvuNoteActiveTaskData.GetData(key))
                SetZuvuNoteActiveParamNew(*record);
        }
    }
}

void MZuvuNoteModule::EnsureRewardRecords() {
    const auto a = archive();
    const auto& rows = V::SheetData<Farmnote_rewardsSheetData>()->rows();
    auto& list = a->_currentZuvuNoteRewardList;
    // The cheap way out on later calls. When the table has grown, only the rows lacking a record
    // are added and existing claims stay as they are.
    if (list.list.size() >= rows.size()) return;
    for (const auto& row : rows) {
        if (row && list.GetDataByKey(row->key).data_key == 0)
            list.AddZuvuNoteRewardData(row->key, false, false);
    }
}

// Adds the records of every chapter whose delay has passed and leaves the latest of them as the
// current chapter. Its caller has already had zuvuNoteIsOpen return true, which covers the
// archive.
void MZuvuNoteModule::UnlockChapters() {
    const auto a = archive();
    auto table = V::SheetData<Farmnote_activechallengeSheetData>();
    auto& rows = table->mutableRows();
    const auto chapters = static_cast<int32_t>(rows.size());
    // Chapter indexes count from 1, so an index equal to the number of rows is the last chapter
    // and nothing is left to unlock.
    if (_curActiveTaskRowData && _curActiveTaskRowData->index >= chapters) return;
    _curActiveTaskRowData = nullptr;
    // Sorts the loaded table itself, not a copy. The loop depends on the order, since the last due
    // row it meets becomes the current chapter.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& l, const auto& r) { return (l ? l->index : 0) < (r ? r->index : 0); });
    const int32_t elapsed = SecondsSinceFirstOpen();
    for (const auto& row : rows) {
        if (!row || row->delayTime > static_cast<float>(elapsed)) continue;
        // The first mission stands for the whole chapter: once it has a record, the chapter counts
        // as unlocked and its targets are left alone.
        if (!row->mission.empty() && !a->zuvuNoteActiveTaskData.HasData(row->mission.front())) {
            for (const int32_t key : row->mission) {
                if (a->zuvuNoteActiveTaskData.HasData(key)) continue;
                auto record = std::make_shared<MZuvuNoteActiveMissionDynamicData>(key);
                record->Start();
                a->zuvuNoteActiveTaskData.AddData(record);
            }
            // Called after the loop because it finds the new records through the archive; called
            // earlier it would miss those not yet added.
            SetZuvuNoteActive(row->index);
            a->setIsZuvuNoteNewTask(true);
        }
        _curActiveTaskRowData = row;
    }
}

// The entry point for setting up the pass, and repeatable: each step skips what is already there.
// Chapters come before the statistics event because the event reports the current chapter's index.
bool MZuvuNoteModule::InitZuvuNote() {
    if (!zuvuNoteIsOpen()) return false;
    const auto a = archive();
    EnsureRewardRecords();
    UnlockChapters();
    InitDailyTask();
    if (!a->firstFarmnoteChapterSend() && _curActiveTaskRowData) {
        // The flag is saved before sending and even without a statistics module, so the event goes
        // out at most once per flag.
        a->setFirstFarmnoteChapterSend(true);
        if (const auto statistics = V::Module<MStatisticsModule>())
            statistics->SendUserEvent("first_farmnote_chapter", std::to_string(_curActiveTaskRowData->index));
    }
    return true;
}

// Gives a target to unlocked challenges that have none, with 0 meaning not set. The target starts
// from the counter's present value, as at an unlock. Types without a running target stay at 0 and
// are passed over again on each call.
void MZuvuNoteModule::FixActiveTaskData() {
    if (!zuvuNoteIsOpen()) return;
    const auto a = archive();
    const int32_t elapsed = SecondsSinceFirstOpen();
    for (const auto& chapter : V::SheetData<Farmnote_activechallengeSheetData>()->rows()) {
        if (!chapter || chapter->delayTime > static_cast<float>(elapsed) || chapter->mission.empty())
            continue;
        if (!a->zuvuNoteActiveTaskData.HasData(chapter->mission.front())) continue;
        for (const int32_t key : chapter->mission) {
            const auto record = a->zuvuNoteActiveTaskData.GetData(key);
            if (record && record->paramNew() == 0) SetZuvuNoteActiveParamNew(*record);
        }
    }
}

bool MZuvuNoteModule::InitDailyTask() {
    const auto a = archive();
    if (!a) return false;
    const engine::DateTime now = a->currentLocalDT();
    const engine::DateTime last = a->todayZuvuNoteDailyTaskTime();
    // Only the calendar date is compared, so 23:59 and 00:01 are different days, and a clock moved
    // back to another date also draws anew.
    if (last.ticks() != 0 && last.date() == now.date()) return false;
    a->setTodayZuvuNoteDailyTaskTime(now);
    // Yesterday's keys have to be collected before ClearData, or the draw below could not avoid
    // them.
    std::set<int32_t> previous;
    for (const auto& record : a->zuvuNoteDailyTaskData.dynamicDataList) {
        if (record) previous.insert(record->key());
    }
    a->zuvuNoteDailyTaskData.ClearData();
    // The day's draw comes from a stream of its own, seeded by the date: what the pass draws at a
    // launch takes nothing from the shared stream that other features (and seeded runs) read.
    engine::RandomStream draw(static_cast<uint32_t>(now.date().ticks() / engine::DateTime::TicksPerDay));
    for (const auto& row : V::SheetData<Farmnote_dailychallengeSheetData>()->rows()) {
        if (!row || row->mission.empty()) continue;
        // A slot with a single mission uses it every day, even if it was there yesterday; the draw
        // applies only to slots with a choice.
        int32_t key = row->mission.front();
        if (row->mission.size() > 1) {
            std::vector<int32_t> fresh;
            for (const int32_t candidate : row->mission) {
                if (!previous.contains(candidate) && !a->zuvuNoteDailyTaskData.HasData(candidate))
                    fresh.push_back(candidate);
            }
            // A slot whose every key was drawn yesterday draws among all its keys again.
            const auto& pool = fresh.empty() ? row->mission : fresh;
            key = pool[static_cast<size_t>(draw.Range(0, static_cast<int32_t>(pool.size())))];
        }
        // The fallback pool may return a key that an earlier slot took today. Such a slot adds
        // nothing, and the day has one challenge fewer.
        if (a->zuvuNoteDailyTaskData.HasData(key)) continue;
        auto record = std::make_shared<MZuvuNoteDailyMissionDynamicData>(key);
        record->Start();
        a->zuvuNoteDailyTaskData.AddData(record);
    }
    // The new challenges are measured from the start of the day's counters, so yesterday's counts
    // must go once the draw is made.
    ResetDailyZuvuNoteData();
    return true;
}

int32_t MZuvuNoteModule::GetDailyTaskRefreshTime() {
    const auto a = archive();
    if (!a) return kSecondsPerDay;
    const engine::DateTime now = a->currentLocalDT();
    // Time to the next local midnight: at 23:50:00 it is 86400 - 85800 = 600. At midnight exactly
    // it is a full day, never 0.
    return kSecondsPerDay - MTools::SecondsOfDay(now);
}

// Seconds until the next chapter unlocks, with two special results: -1 when the current chapter is
// the last, and 0 when the pass is closed, the chapter is already due or no row has the next
// index. Without a current chapter it runs InitZuvuNote, which may unlock chapters and draw the
// day's challenges.
int32_t MZuvuNoteModule::CountDownActiveRefreshTime() {
    if (!_curActiveTaskRowData && !InitZuvuNote()) return 0;
    const auto& rows = V::SheetData<Farmnote_activechallengeSheetData>()->rows();
    const int32_t next = _curActiveTaskRowData ? _curActiveTaskRowData->index + 1 : 1;
    if (_curActiveTaskRowData && _curActiveTaskRowData->index == static_cast<int32_t>(rows.size())) return -1;
    for (const auto& row : rows) {
        if (!row || row->index != next) continue;
        const auto delay = static_cast<int32_t>(row->delayTime);
        if (delay <= 0) return 0;
        // A delay of 604800 with 600000 seconds elapsed leaves 4800; an overdue chapter gives 0,
        // keeping -1 for the last chapter alone.
        return std::max(0, delay - SecondsSinceFirstOpen());
    }
    return 0;
}

bool MZuvuNoteModule::RemainingCardMatch(const std::vector<int32_t>& param) {
    const auto level = V::Module<MLevelModule>();
    const int32_t left = level ? level->festivalRemainingCardNum : 0;
    const int32_t wanted = At(param, 0);
    // Below 1 the number has to match exactly, so 0 asks for no card left. From 1 up it is a
    // minimum: with 5 wanted, 7 left passes and 4 fails.
    return wanted < 1 ? left == wanted : left >= wanted;
}

// Holds if one run of the level contains the wanted ranks in the given order, with other cards
// allowed between them. For {3, 5}, the run {2, 3, 4, 5} has them at positions 1 and 3 and
// matches; {5, 3} does not.
bool MZuvuNoteModule::IsPokerComboMatch(const std::vector<int32_t>& param) {
    const auto level = V::Module<MLevelModule>();
    if (!level || param.empty()) return false;
    for (const auto& run : level->count_poker_list) {
        int32_t lastPosition = -1;
        bool match = true;
        for (const int32_t rank : param) {
            const auto it = std::find(run.begin(), run.end(), rank);
            const auto position = static_cast<int32_t>(it - run.begin());
            if (it == run.end() || position <= lastPosition) {
                match = false;
                break;
            }
            lastPosition = position;
        }
        if (match) return true;
    }
    return false;
}

namespace {

// A bought-in-level goal holds once the counter reaches it, and the counter starts again.
bool BuyMatch(std::vector<int32_t>& list, const std::vector<int32_t>& param) {
    using D = EZuvuNoteTaskDataType;
    // This test consumes what it tests: with 3 bought and a goal of 3 the first call returns true
    // and sets the counter to 0, so an immediate second call returns false. It must not be used
    // merely to display progress.
    const int32_t index = BoosterIndex(At(param, 0), D::BuyWildCard, D::BuyAddFiveCard, D::BuyBackNum);
    if (index < 0 || At(list, static_cast<size_t>(index)) < At(param, 1)) return false;
    list[static_cast<size_t>(index)] = 0;
    return true;
}

}  // namespace

bool MZuvuNoteModule::IsBuyItemNumMatch(const std::vector<int32_t>& param) {
    return BuyMatch(archive()->_currentZuvuNoteActiveTaskStruct._task_data_list, param);
}

bool MZuvuNoteModule::IsCollectPokerMatch(const std::vector<int32_t>& param,
                                          const MZuvuNoteActiveMissionDynamicData& data) {
    // Compared with the target fixed at unlock, not with the count in param, because the window's
    // counter keeps running across chapters.
    return AtLeast(archive()->_currentZuvuNoteActiveTaskStruct._task_data_list, KindIndex(At(param, 0)),
                   data.paramNew());
}

bool MZuvuNoteModule::IsUserItemNumMatch(const std::vector<int32_t>& param,
                                         const MZuvuNoteActiveMissionDynamicData& data) {
    return AtLeast(archive()->_currentZuvuNoteActiveTaskStruct._task_data_list, UseIndex(At(param, 0)),
                   data.paramNew());
}

bool MZuvuNoteModule::IsCollectDailyPokerMatch(const std::vector<int32_t>& param) {
    // The day's counters restart with each draw, so the count in param serves directly as the
    // goal.
    return AtLeast(archive()->_currentZuvuNoteDailyTaskStruct._task_data_list, KindIndex(At(param, 0)),
                   At(param, 1));
}

bool MZuvuNoteModule::IsDailyUserItemNumMatch(const std::vector<int32_t>& param) {
    return AtLeast(archive()->_currentZuvuNoteDailyTaskStruct._task_data_list, UseIndex(At(param, 0)),
                   At(param, 1));
}

bool MZuvuNoteModule::IsDailyBuyItemNumMatch(const std::vector<int32_t>& param) {
    return BuyMatch(archive()->_currentZuvuNoteDailyTaskStruct._task_data_list, param);
}

bool MZuvuNoteModule::TestRecord(const Farmnote_missionRowData& row, std::vector<int32_t>& counters,
                                 int32_t goal) {
    // Shared by both sets of challenges, which differ in the counters and goal passed in. The goal
    // matters only to the default case; the others read param. The list is not const because a met
    // purchase goal clears its counter.
    switch (static_cast<EZuvuNoteTaskType>(row.type)) {
        case EZuvuNoteTaskType::None:
            return false;
        case EZuvuNoteTaskType::RemainingCardNum:
            return RemainingCardMatch(row.param);
        case EZuvuNoteTaskType::PokerCombo:
            return IsPokerComboMatch(row.param);
        case EZuvuNoteTaskType::LevelBuyItemNum:
            return BuyMatch(counters, row.param);
        default:
            // The plain counters, and the kind's or item's counter of a collect or use challenge.
            return AtLeast(counters, CounterIndexOf(row), goal);
    }
}

bool MZuvuNoteModule::TestActive(MZuvuNoteActiveMissionDynamicData& data) {
    const auto& row = data.row();
    return row &&
           TestRecord(*row, archive()->_currentZuvuNoteActiveTaskStruct._task_data_list, data.paramNew());
}

bool MZuvuNoteModule::TestDaily(MZuvuNoteDailyMissionDynamicData& data) {
    const auto& row = data.row();
    return row && TestRecord(*row, archive()->_currentZuvuNoteDailyTaskStruct._task_data_list, CountOf(*row));
}

// Purchase goals clear the counter in the window's list only; the daily check below has its own
// list, so neither check uses up the other's purchases.
void MZuvuNoteModule::CheckTaskComplete() {
    const auto a = archive();
    if (!a) return;
    for (const auto& record : a->zuvuNoteActiveTaskData.dynamicDataList) {
        if (record && TestActive(*record)) record->Complete();
    }
}

void MZuvuNoteModule::CheckDailyTaskComplete() {
    const auto a = archive();
    if (!a) return;
    for (const auto& record : a->zuvuNoteDailyTaskData.dynamicDataList) {
        if (record && TestDaily(*record)) record->Complete();
    }
}

bool MZuvuNoteModule::IsMissionComplete() {
    const auto a = archive();
    if (!a) return false;
    for (const auto& record : a->zuvuNoteActiveTaskData.dynamicDataList) {
        if (record && record->isCompleted()) return true;
    }
    for (const auto& record : a->zuvuNoteDailyTaskData.dynamicDataList) {
        if (record && record->isCompleted()) return true;
    }
    return false;
}

// Both numbers are on the scale of the window's counter: in the case of a target of 65 and a
// counter at 50, the result is 50 of 65. The target is kept at 1 or more, so a caller can divide
// by it.
MZuvuNoteModule::Progress MZuvuNoteModule::ActiveProgress(MZuvuNoteActiveMissionDynamicData& data) {
    const auto& row = data.row();
    if (!row) return {};
    const int32_t index = CounterIndexOf(*row);
    // Challenges judged at the end of a level have no partial progress and show 0 of 1.
    if (index < 0) return {0, 1};
    const int32_t now = Counter(archive()->_currentZuvuNoteActiveTaskStruct._task_data_list, index);
    // The target is a value of the window's counter, as the description states it.
    if (static_cast<EZuvuNoteTaskType>(row->type) == EZuvuNoteTaskType::LevelBuyItemNum)
        return {now, std::max(1, CountOf(*row))};
    return {now, std::max(1, data.paramNew())};
}

MZuvuNoteModule::Progress MZuvuNoteModule::DailyProgress(MZuvuNoteDailyMissionDynamicData& data) {
    const auto& row = data.row();
    if (!row) return {};
    const int32_t index = CounterIndexOf(*row);
    const int32_t count = std::max(1, CountOf(*row));
    // The daily form keeps the row's own count here, so a level-end challenge shows 0 of that
    // count.
    if (index < 0) return {0, count};
    return {Counter(archive()->_currentZuvuNoteDailyTaskStruct._task_data_list, index), count};
}

// --- reward track and perks ---

bool MZuvuNoteModule::IsStepReached(const Farmnote_rewardsRowData& row) {
    const auto a = archive();
    // The drops owned are compared with a threshold and claiming does not spend them, so one total
    // can reach several steps at once.
    return a && a->GetItemNum(EItem::WATER_DROPS) >= row.progress;
}

bool MZuvuNoteModule::CanClaimFree(const Farmnote_rewardsRowData& row) {
    // An item key of 0, or an empty list, means that this side of the step has no reward.
    return IsStepReached(row) && At(row.freereward, 0) > 0 &&
           !archive()->_currentZuvuNoteRewardList.GetDataByKey(row.key).is_get_low_reward;
}

bool MZuvuNoteModule::CanClaimPaid(const Farmnote_rewardsRowData& row) {
    // The paid side additionally needs isBumperDoredoz, asked anew at every claim.
    return IsStepReached(row) && At(row.paidreward, 0) > 0 && archive()->isBumperDoredoz() &&
           !archive()->_currentZuvuNoteRewardList.GetDataByKey(row.key).is_get_high_reward;
}

bool MZuvuNoteModule::IsRewardAvailable() {
    if (!archive()) return false;
    for (const auto& row : V::SheetData<Farmnote_rewardsSheetData>()->rows()) {
        if (row && (CanClaimFree(*row) || CanClaimPaid(*row))) return true;
    }
    return false;
}

// Pays one side of a step and records it. The conditions are tested again here, whatever the
// caller has shown, so a repeated press finds the flag set and returns false without paying.
bool MZuvuNoteModule::Claim(int32_t rewardKey, bool paid) {
    const auto a = archive();
    const auto row = V::SheetData<Farmnote_rewardsSheetData>()->GetRowData(rewardKey);
    if (!a || !row || !(paid ? CanClaimPaid(*row) : CanClaimFree(*row))) return false;
    const auto& reward = paid ? row->paidreward : row->freereward;
    a->ModifyItemNum(At(reward, 0), At(reward, 1), false);
    if (const auto statistics = V::Module<MStatisticsModule>()) {
        const int32_t reported = paid ? rewardKey + kRewardStatisticsPaidOffset : rewardKey;
        statistics->SendResourceEvent("farmnote_reward", std::to_string(reported), At(reward, 0),
                                      At(reward, 1), "");
    }
    // Starts from the stored record so that the flag of the other side survives the write-back.
    ZuvuNoteRewardStruct claim = a->_currentZuvuNoteRewardList.GetDataByKey(rewardKey);
    // Needed if the lookup found no record: the empty one carries key 0, which stands for missing.
    claim.data_key = rewardKey;
    (paid ? claim.is_get_high_reward : claim.is_get_low_reward) = true;
    a->_currentZuvuNoteRewardList.SetZuvuNoteRewardData(claim);
    return true;
}

bool MZuvuNoteModule::ClaimFree(int32_t rewardKey) {
    return Claim(rewardKey, false);
}

bool MZuvuNoteModule::ClaimPaid(int32_t rewardKey) {
    return Claim(rewardKey, true);
}

float MZuvuNoteModule::GetPerkNum(int32_t needprop) {
    for (const auto& row : V::SheetData<Farmnote_perksSheetData>()->rows()) {
        // The table holds whole percents: 20 becomes 0.2. The first row for the item wins, and an
        // item without a row gives 0.
        if (row && row->needprop == needprop) return static_cast<float>(row->perknum) / 100.0f;
    }
    return 0;
}

// Only the first owned item in the caller's order counts; perks are not added up. If both listed
// items are owned, the share of the second is ignored, even where the first has no perk row and
// gives 0.
float MZuvuNoteModule::ActivePerkShare(std::initializer_list<int32_t> itemsInPreference) {
    const auto a = archive();
    if (!a || !zuvuNoteIsOpen()) return 0;
    for (const int32_t item : itemsInPreference) {
        if (a->GetItemNum(item) > 0) return GetPerkNum(item);
    }
    return 0;
}

void MZuvuNoteModule::SendProgressEvent() {
    const auto statistics = V::Module<MStatisticsModule>();
    if (!statistics) return;
    for (const auto& row : V::SheetData<Farmnote_rewardsSheetData>()->rows()) {
        // Sends one event for each step reached so far, claimed or not, and keeps no note of it
        // here, so each call goes through the reached steps again.
        if (row && IsStepReached(*row)) statistics->SendZuvuNoteRewardEvent(row->key);
    }
}

}  // namespace Lurix
