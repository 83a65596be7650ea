// The shared mission records and kinds of the Festival and Monthly events.
#include "game/base/records/EventMissions.h"

#include <algorithm>

#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/events/tables/FestivalSheetData.h"
#include "game/events/tables/MonthlySheetData.h"

namespace Lurix {

// The three flags hold at most one true at a time, and a record moves only forward: Start,
// Complete, Finish. A call out of turn or a repeated call changes nothing, so callers need not
// test the state first.
void MEventMissionDynamicData::Start() {
    if (_isDoing || _isCompleted || _isFinished) return;
    _isDoing = true;
}

void MEventMissionDynamicData::Complete() {
    if (!_isDoing || _isCompleted || _isFinished) return;
    _isDoing = false;
    _isCompleted = true;
}

// Clears the completed flag as it sets the finished one, so isCompleted() is false again after the
// claim. Code that asks whether the goal was ever reached must test both flags, as Progress does.
void MEventMissionDynamicData::Finish() {
    if (!_isCompleted || _isDoing || _isFinished) return;
    _isCompleted = false;
    _isFinished = true;
}

// A record that was never started has no flag set and gives -1, which is outside the states named
// here.
int32_t MEventMissionDynamicData::GetTaskStatus() const {
    if (_isDoing) return static_cast<int32_t>(EFestivalTaskStatus::Doing);
    if (_isCompleted) return static_cast<int32_t>(EFestivalTaskStatus::Complete);
    if (_isFinished) return static_cast<int32_t>(EFestivalTaskStatus::Finish);
    return -1;
}

// The row is looked up by the record's key on first use and then kept. A lookup that finds nothing
// leaves the pointer empty, so the next call tries again; callers must allow for an empty result.
const std::shared_ptr<Festival_missionRowData>& MFestivalMissionDynamicData::row() {
    if (!_row) _row = V::SheetData<Festival_missionSheetData>()->GetRowData(key());
    return _row;
}

const std::shared_ptr<Monthly_missionRowData>& MMonthlyMissionDynamicData::row() {
    if (!_row) _row = V::SheetData<Monthly_missionSheetData>()->GetRowData(key());
    return _row;
}

namespace EventMissionKinds {
namespace {

using Counter = int32_t MArchiveModule::*;
using K = EFestivalTaskType;

// The archive counter of a card code (kind 5).
Counter CardCounter(int32_t code) {
    // Only these four codes have a counter. The null for others makes Reads fail, so such a
    // mission neither completes nor shows progress.
    switch (code) {
        case 1:
            return &MArchiveModule::_grassPokerNum;
        case 3:
            return &MArchiveModule::_hammerPokerNum;
        case 4:
            return &MArchiveModule::_waterPokerNum;
        case 6:
            return &MArchiveModule::_sunPokerNum;
        default:
            return nullptr;
    }
}

// The booster counters by item key: used (kind 8) or bought (kind 13).
Counter BoosterCounter(int32_t item, bool bought) {
    // Returns a pointer to a member, not a value, so that the same choice serves both for
    // comparing the counter and for setting it to zero.
    switch (static_cast<EItem>(item)) {
        case EItem::WILD_POKER:
            return bought ? &MArchiveModule::_festivalBuyWildCardNum
                          : &MArchiveModule::_festivalUseWildCardNum;
        case EItem::ADD_FIVE_POKER:
            return bought ? &MArchiveModule::_festivalBuyAddFiveCardNum
                          : &MArchiveModule::_festivalUseAddFiveCardNum;
        case EItem::UNDO_PROP:
            return bought ? &MArchiveModule::_festivalBuyBackNum : &MArchiveModule::_festivalUseBackNum;
        default:
            return nullptr;
    }
}

// The counter a kind compares with its target, and where the target stands in param; none for
// the kinds that read something else (1, 12, 15), an unknown code or a short param.
struct Reading {
    Counter counter = nullptr;
    int32_t target = 0;
};

// Fills out with the counter and target of a kind; out may be used only when this returns true, as
// a failed call can leave it half written. For CollectPoker with param {4, 20} it gives
// _waterPokerNum and target 20; with param {2, 20} it returns false, though target is already 20.
bool Reads(int32_t kind, const std::vector<int32_t>& param, Reading& out) {
    const auto at = [&](size_t i) { return i < param.size(); };
    switch (static_cast<K>(kind)) {
        case K::LoginDays:
            out.counter = &MArchiveModule::_festivalLoginDays;
            break;
        case K::CompletedLevels:
            out.counter = &MArchiveModule::_festivalPassLevelNum;
            break;
        case K::UnUseItem:
            out.counter = &MArchiveModule::_festivalUnUseItemPassLevelNum;
            break;
        case K::EntryLevelNum:
            out.counter = &MArchiveModule::_festivalEntryGameNum;
            break;
        case K::FlipHandPokerNum:
            out.counter = &MArchiveModule::_flipHandPokerNum;
            break;
        case K::ComboReward:
            out.counter = &MArchiveModule::_festivalGetComboRewardNum;
            break;
        case K::GetEasterEggsNum:
            out.counter = &MArchiveModule::_festivalGetItemNum;
            break;
        case K::SpecialAddPokerNum:
            out.counter = &MArchiveModule::_festivalSpecialAddPokerNum;
            break;
        case K::GetCoinNum:
            out.counter = &MArchiveModule::_festivalGetCoinNum;
            break;
        case K::CollectPoker:
            // This kind and the booster kinds take two values, the code first and the target
            // second, so they return here instead of reaching the one-value ending below.
            if (!at(1)) return false;
            out.counter = CardCounter(param[0]);
            out.target = param[1];
            return out.counter != nullptr;
        case K::UseItemNum:
        case K::LevelBuyItemNum:
            if (!at(1)) return false;
            out.counter = BoosterCounter(param[0], static_cast<K>(kind) == K::LevelBuyItemNum);
            out.target = param[1];
            return out.counter != nullptr;
        default:
            return false;
    }
    // Shared ending of the kinds that broke out of the switch: their target is the first value,
    // and an empty param fails before it is read.
    if (!at(0)) return false;
    out.target = param[0];
    return true;
}

// The kinds whose claim sets their counter back.
bool ClaimRestarts(int32_t kind) {
    // LoginDays, GetCoinNum and LevelBuyItemNum are counted kinds that fall to the default, so a
    // claim leaves their counters running.
    switch (static_cast<K>(kind)) {
        case K::CompletedLevels:
        case K::UnUseItem:
        case K::CollectPoker:
        case K::EntryLevelNum:
        case K::FlipHandPokerNum:
        case K::UseItemNum:
        case K::ComboReward:
        case K::GetEasterEggsNum:
        case K::SpecialAddPokerNum:
            return true;
        default:
            return false;
    }
}

// The largest combo count among the listed combo keys (param[1..]); -1 without a key.
int32_t LargestCombo(const std::vector<int32_t>& param, const MArchiveModule& archive) {
    // Starting at -1 keeps "no listed key recorded" apart from a recorded count of 0. With param
    // {5, 101, 102} and groups 101 at 3 and 102 at 7 the result is 7; the search skips param[0]
    // because that is the target.
    int32_t largest = -1;
    if (param.size() < 2) return largest;
    for (const auto& group : archive.currentComboGroup()) {
        if (std::find(param.begin() + 1, param.end(), group.comboKey) != param.end())
            largest = std::max(largest, group.comboNum);
    }
    return largest;
}

bool Match(const std::vector<int32_t>& param, const MArchiveModule& archive, K kind) {
    Reading r;
    // Reads must come first: when it fails the member pointer may be null and must not be applied.
    // Passing the target also counts, so 12 against 10 matches.
    return Reads(static_cast<int32_t>(kind), param, r) && archive.*r.counter >= r.target;
}

}  // namespace

// True when a single run holds every rank of param in the same order; other cards may lie between.
// Param {3, 4, 5} matches run {3, 9, 4, 5} at places 0, 2 and 3. An empty param matches as soon as
// there is one run, and without runs nothing matches.
bool IsPokerComboMatch(const std::vector<int32_t>& param, const std::vector<std::vector<int32_t>>& runs) {
    for (const auto& run : runs) {
        bool matches = true;
        std::ptrdiff_t last = -1;
        for (const int32_t rank : param) {
            const auto found = std::find(run.begin(), run.end(), rank);
            const std::ptrdiff_t at = found - run.begin();
            // Each rank is found at its first place in the run, and these places must rise
            // strictly. Since last starts at -1, place 0 is accepted for the first rank.
            if (found == run.end() || at <= last) {
                matches = false;
                break;
            }
            last = at;
        }
        if (matches) return true;
    }
    return false;
}

bool IsCollectPokerMatch(const std::vector<int32_t>& param, const MArchiveModule& archive) {
    return Match(param, archive, K::CollectPoker);
}
bool IsUserItemNumMatch(const std::vector<int32_t>& param, const MArchiveModule& archive) {
    return Match(param, archive, K::UseItemNum);
}
bool IsBuyItemNumMatch(const std::vector<int32_t>& param, const MArchiveModule& archive) {
    return Match(param, archive, K::LevelBuyItemNum);
}
bool IsGetComboNumMatch(const std::vector<int32_t>& param, const MArchiveModule& archive) {
    const int32_t largest = LargestCombo(param, archive);
    // A result of 0 or more proves that param has at least two values, so the first test also
    // guards the read of param[0].
    return largest >= 0 && largest >= param[0];
}

// Only PokerCombo and RemainingCardNum need the level, and they are incomplete without it. The
// other kinds are judged from the archive alone, and an unknown kind ends in Match as incomplete.
bool IsComplete(int32_t kind, const std::vector<int32_t>& param, const MArchiveModule& archive,
                const MLevelModule* level, bool monthly) {
    switch (static_cast<K>(kind)) {
        case K::PokerCombo:
            return level && IsPokerComboMatch(param, level->count_poker_list);
        case K::RemainingCardNum: {
            if (!level || param.empty()) return false;
            const int32_t left = level->festivalRemainingCardNum;
            const int32_t target = param[0];
            // A monthly target below 1 must be met exactly: target 0 passes only with 0 cards
            // left, while outside Monthly 4 cards left would pass it too. Target 3 with 5 left
            // passes in both events.
            return monthly && target < 1 ? left == target : left >= target;
        }
        case K::ComboNums:
            return IsGetComboNumMatch(param, archive);
        default:
            return Match(param, archive, static_cast<K>(kind));
    }
}

float Progress(int32_t kind, const std::vector<int32_t>& param, const MArchiveModule& archive,
               const MEventMissionDynamicData& record) {
    const auto share = [](int32_t count, int32_t target) {
        // A target of 0 or less counts as reached, which also avoids dividing by zero. Otherwise 7
        // of 10 gives 0.7, and 12 of 10 is held at 1.
        if (target <= 0) return 1.0f;
        return std::clamp(static_cast<float>(count) / static_cast<float>(target), 0.0f, 1.0f);
    };
    switch (static_cast<K>(kind)) {
        case K::PokerCombo:
        case K::RemainingCardNum:
            // These kinds have no running count to show, so their progress jumps from 0 to 1 with
            // the record's state.
            return record.isCompleted() || record.isFinished() ? 1.0f : 0.0f;
        case K::ComboNums: {
            const int32_t largest = LargestCombo(param, archive);
            return largest < 0 ? 0.0f : share(largest, param[0]);
        }
        default: {
            Reading r;
            return Reads(kind, param, r) ? share(archive.*r.counter, r.target) : 0.0f;
        }
    }
}

// Counters belong to the archive, not to a mission record, so a claim also sets back any other
// mission reading the same counter. For UseItemNum only the counter of the booster named in param
// is cleared.
void ClaimReset(int32_t kind, const std::vector<int32_t>& param, MArchiveModule& archive) {
    Reading r;
    if (ClaimRestarts(kind) && Reads(kind, param, r)) archive.*r.counter = 0;
}

void ResetCounters(MArchiveModule& a, MLevelModule* level) {
    // Holds every counter Reads can select except _festivalLoginDays, which WeekDaysOpen sets to 1
    // itself. A counter newly added to Reads must be listed here too, or it carries over a reset.
    for (const Counter counter :
         {&MArchiveModule::_grassPokerNum, &MArchiveModule::_waterPokerNum, &MArchiveModule::_hammerPokerNum,
          &MArchiveModule::_sunPokerNum, &MArchiveModule::_festivalEntryGameNum,
          &MArchiveModule::_flipHandPokerNum, &MArchiveModule::_festivalUseWildCardNum,
          &MArchiveModule::_festivalUseAddFiveCardNum, &MArchiveModule::_festivalUseBackNum,
          &MArchiveModule::_festivalGetComboRewardNum, &MArchiveModule::_festivalSpecialAddPokerNum,
          &MArchiveModule::_festivalGetItemNum, &MArchiveModule::_festivalUnUseItemPassLevelNum,
          &MArchiveModule::_festivalPassLevelNum, &MArchiveModule::_festivalGetCoinNum,
          &MArchiveModule::_festivalBuyWildCardNum, &MArchiveModule::_festivalBuyAddFiveCardNum,
          &MArchiveModule::_festivalBuyBackNum})
        a.*counter = 0;
    // The combo counts read by ComboNums are kept as groups, apart from the counters, and need
    // their own clearing. A null level skips only the level's part.
    a.setCurrentComboGroup({});
    if (level) level->InitComboGroupData();
}

}  // namespace EventMissionKinds

}  // namespace Lurix
