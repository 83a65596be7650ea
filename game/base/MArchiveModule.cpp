// The player archive's saved form and its item store.
#include "game/base/MArchiveModule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/time/LocalZone.h"
#include "framework/core/V.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/Piggy_bankSheetData.h"

namespace Lurix {

// Reads the player archive from JSON, brings damaged values back into range, and serves the item
// counts and card backs kept in it. Items and card backs are each held as a list of shared records
// plus a key index pointing at the same records, so a change has to touch both. The indexes are
// dropped after a read and rebuilt from the lists on the next access. The setters store the new
// value before they raise events or report it, so a listener that reads the archive back already
// sees the new state.
ENGINE_TYPE_DEFINE(MArchiveModule, "Lurix.MArchiveModule")

const engine::FieldList<MArchiveModule>& MArchiveModule::Fields() {
    // Built once, on the first call, and shared by every later read and write. Each member is
    // registered under its own identifier (#name), so renaming a member also changes the name it
    // is registered under.
    static const engine::FieldList<MArchiveModule> fields = [] {
        engine::FieldList<MArchiveModule> list;
        list.Inherit(VArchiveModule::Fields());
#define ZUVU_ARCHIVE_FIELD_ADD(kind, type, name, initial, getter, setter) \
    list.Add(#name, &MArchiveModule::name);
        ZUVU_ARCHIVE_MEMBERS(ZUVU_ARCHIVE_FIELD_ADD)
#undef ZUVU_ARCHIVE_FIELD_ADD
        return list;
    }();
    return fields;
}

namespace {

// The keyed stores among the archive's members; other members have no index.
template <class M>
void ForgetStoreIndex(M& member) {
    // The requires test is settled at compile time for each member type, so plain counters and
    // flags pass through the same macro without needing a ForgetIndex of their own.
    if constexpr (requires { member.ForgetIndex(); }) member.ForgetIndex();
}

}  // namespace

// The result tells only how the member read went; values changed by the repair do not turn it
// false. The repair walks the lists themselves and not the indexes, so it does not matter that the
// indexes are still the old ones at that point.
bool MArchiveModule::ReadJson(const engine::Json& in, std::vector<std::string>* bad) {
    const bool clean = Fields().Read(*this, in, bad);
    RepairStoredValues();
    ForgetIndexes();
    return clean;
}

namespace {

// The latest moment a stored date may hold: the last second of the year 9999.
int64_t MaxStoredTicks() {
    static const int64_t ticks = engine::DateTime(9999, 12, 31, 23, 59, 59).ticks();
    return ticks;
}

// Both bounds are accepted values. The fallback is the caller's choice and need not be the bound
// that was crossed.
template <class T>
void RepairRange(T& value, T low, T high, T fallback, const std::string& name) {
    if (value >= low && value <= high) return;
    V::LogWarning("archive: stored " + name + " " + std::to_string(value) + " is out of range, read as " +
                  std::to_string(fallback));
    value = fallback;
}

// Negative ticks and ticks past the year 9999 both become 0. The date getters build an
// engine::DateTime straight from the stored number, so it has to be in range before one of them is
// called.
void RepairTicks(int64_t& ticks, const std::string& name) {
    RepairRange<int64_t>(ticks, 0, MaxStoredTicks(), 0, name);
}

// Clamps to the nearer bound: with low 0, a stored -5 becomes 0 and a stored 2,000,000,000 becomes
// 1,000,000,000. The two branches differ only in the fallback they hand to RepairRange.
void RepairCount(int32_t& value, int32_t low, const std::string& name) {
    if (value < low) {
        RepairRange<int32_t>(value, low, MArchiveModule::kMaxStoredCount, low, name);
    } else {
        RepairRange<int32_t>(value, low, MArchiveModule::kMaxStoredCount, MArchiveModule::kMaxStoredCount,
                             name);
    }
}

}  // namespace

void MArchiveModule::RepairStoredValues() {
    // Dates first: every DATE member is ticks, as are the few plain tick fields.
#define ZUVU_REPAIR_DATE(name) RepairTicks(name, #name);
#define ZUVU_REPAIR_FIELD(name)
#define ZUVU_REPAIR_VALUE(name)
#define ZUVU_REPAIR_SETTER(name)
#define ZUVU_REPAIR_CUSTOM(name)
// The member's kind picks the macro by token pasting, so only DATE members produce code and the
// other kinds expand to nothing. A new kind in the member list needs its own ZUVU_REPAIR_ define
// here, or this does not compile.
#define ZUVU_ARCHIVE_REPAIR(kind, type, name, initial, getter, setter) ZUVU_REPAIR_##kind(name)
    ZUVU_ARCHIVE_MEMBERS(ZUVU_ARCHIVE_REPAIR)
#undef ZUVU_ARCHIVE_REPAIR
#undef ZUVU_REPAIR_CUSTOM
#undef ZUVU_REPAIR_SETTER
#undef ZUVU_REPAIR_VALUE
#undef ZUVU_REPAIR_FIELD
#undef ZUVU_REPAIR_DATE
    RepairTicks(_ADjustLastLoginTime, "_ADjustLastLoginTime");
    RepairTicks(_LastPurchaseSaleDateTime, "_LastPurchaseSaleDateTime");
    RepairTicks(cropData.preGatherTicks, "cropData.preGatherTicks");
    RepairTicks(cropData.lastSeenTicks, "cropData.lastSeenTicks");
    for (const auto& building : buildingData.dynamicDataList) {
        if (!building) continue;
        const std::string name = "building " + std::to_string(building->key());
        RepairTicks(building->_buildDTTicks, name + " _buildDTTicks");
        RepairTicks(building->_waitClickFinishDTTick, name + " _waitClickFinishDTTick");
        RepairRange<int32_t>(building->_level, 0, kMaxStoredLevel, 0, name + " _level");
        // Written as a negated range test so that NaN is caught too: every comparison with NaN is
        // false, so a plain "below 0 or above 1e9" test would let it through.
        if (!(building->_costSeconds >= 0 && building->_costSeconds <= 1e9f)) {
            V::LogWarning("archive: stored " + name + " _costSeconds is out of range, read as 0");
            building->_costSeconds = 0;
        }
    }

    // Ladder positions: a level number from 1; anything below would show a level that cannot start.
    for (auto* level : {&_nextLevel, &_expertLevel, &_expertHomeLevel, &_activityCurLevel, &_festivalCurLevel,
                        &_festivalDisplayLevel, &_piggyCurrentStage}) {
        // The clamp gives the nearer bound: a stored 0 becomes 1 and a stored 2,000,000 becomes
        // 999,999.
        RepairRange<int32_t>(*level, 1, kMaxStoredLevel, std::clamp(*level, 1, kMaxStoredLevel),
                             LevelMemberName(level));
    }
    // Unlike the ladder positions, a value out of range on either side becomes the ceiling: a
    // stored -3 is read as 999,999.
    RepairRange<int32_t>(_lastSalePassedLevelNum, 0, kMaxStoredLevel, kMaxStoredLevel,
                         "_lastSalePassedLevelNum");

    RepairCount(_piggyCoinAmount, 0, "_piggyCoinAmount");
    RepairCount(_waitToObtainPiggyCoin, 0, "_waitToObtainPiggyCoin");
    RepairCount(_loginDayCount, 0, "_loginDayCount");
    RepairCount(_totalPlayTime, 0, "_totalPlayTime");
    for (const auto& item : _itemDataList) {
        if (!item) continue;
        // The count is reached through accessors, so it is repaired in a local copy and written
        // back.
        int32_t num = item->num();
        RepairCount(num, 0, "item " + std::to_string(item->key()));
        item->setNum(num);
    }
    for (auto& pending : _pendingPurchases) {
        RepairCount(pending.piggyAmount, 0, "pending purchase " + pending.productId + " piggyAmount");
    }
    if (_unplayedEntry.level != 0 || _unplayedEntry.num != 0) {
        RepairCount(_unplayedEntry.num, 0, "_unplayedEntry.num");
    }
}

// Finds the name by comparing addresses, for the warning text only. The last return stands for
// whatever was not matched, so a member added to the loop in RepairStoredValues needs a line here,
// or its warning names _piggyCurrentStage.
std::string MArchiveModule::LevelMemberName(const int32_t* member) const {
    if (member == &_nextLevel) return "_nextLevel";
    if (member == &_expertLevel) return "_expertLevel";
    if (member == &_expertHomeLevel) return "_expertHomeLevel";
    if (member == &_activityCurLevel) return "_activityCurLevel";
    if (member == &_festivalCurLevel) return "_festivalCurLevel";
    if (member == &_festivalDisplayLevel) return "_festivalDisplayLevel";
    return "_piggyCurrentStage";
}

// The indexes share ownership of the records they point at. One kept across a read would go on
// answering from the earlier records, and changes made through it would miss the lists just read.
void MArchiveModule::ForgetIndexes() {
    _key2ItemDataDict.clear();
    _key2PokerBackStyleDict.clear();
#define ZUVU_ARCHIVE_FORGET_INDEX(kind, type, name, initial, getter, setter) ForgetStoreIndex(name);
    ZUVU_ARCHIVE_MEMBERS(ZUVU_ARCHIVE_FORGET_INDEX)
#undef ZUVU_ARCHIVE_FORGET_INDEX
}

void MArchiveModule::BuildItemIndex() {
    // The first record of a key wins; the store never writes two of one key.
    for (const auto& record : _itemDataList) {
        if (record) _key2ItemDataDict.emplace(record->key(), record);
    }
}

int32_t MArchiveModule::GetItemNum(int32_t key) {
    // An empty index means "not built yet". A store without records is simply walked again at each
    // call, which costs nothing.
    if (_key2ItemDataDict.empty()) BuildItemIndex();
    const auto it = _key2ItemDataDict.find(key);
    return it == _key2ItemDataDict.end() ? 0 : it->second->num();
}

void MArchiveModule::ModifyItemNum(int32_t key, int32_t num, bool isInit) {
    // A num of 0 is ignored with isInit as well, so this method cannot set a count to 0 directly.
    if (num == 0) return;
    if (_key2ItemDataDict.empty()) BuildItemIndex();

    std::shared_ptr<MItemData> record;
    int32_t old = 0;
    const auto it = _key2ItemDataDict.find(key);
    if (it != _key2ItemDataDict.end()) {
        // A copy of the pointer, because the record may leave both the index and the list below
        // while its count is still needed for the events.
        record = it->second;
        old = record->num();
        // The addition saturates, so a large gain stops at the limit of the type and does not wrap
        // to a negative count.
        record->setNum(isInit ? num : MTools::SaturatingAdd(old, num));
        // A record that reaches 0 goes, unless it is the last one.
        if (record->num() == 0 && _itemDataList.size() > 1) {
            _key2ItemDataDict.erase(it);
            _itemDataList.erase(std::find(_itemDataList.begin(), _itemDataList.end(), record));
        }
    } else if (num > 0) {
        record = std::make_shared<MItemData>(key, num);
        _itemDataList.push_back(record);
        _key2ItemDataDict.emplace(key, record);
    }

    const bool changed = record && !isInit;
    if (changed) {
        onItemChange.Invoke(static_cast<EItem>(key), old, record->num());
        onGuideItemChange.Invoke();
    }
    // Raised even when no record exists. Spending 3 of 3 held gives onItemChange(key, 3, 0) and
    // then onItemSpent(key, 3, true); spending 3 of an item not held gives only onItemSpent(key,
    // 3, false).
    if (num < 0) onItemSpent.Invoke(static_cast<EItem>(key), -num, changed);
}

// --- setters with effects ---

void MArchiveModule::setNextLevel(const int32_t& value) {
    // Level numbers start at 1: a lower one would show a level no press can start.
    const int32_t level = std::max(value, 1);
    // Compares the clamped level, so setting 0 while at level 1 does nothing.
    if (level == _nextLevel) return;
    _nextLevel = level;
    // The level completed is the one below the new position: moving from 5 to 6 reports 5, while
    // onPassLevel and the statistics carry 6.
    MTools::AdjustCompleteLevel(level - 1);
    onPassLevel.Invoke(level);
    if (const auto statistics = V::Module<MStatisticsModule>()) {
        const std::string text = std::to_string(level);
        statistics->SendUserEvent("__main_level_progress", text);
        statistics->SendLevelProgressEvent("__main_level_progress", text);
        statistics->SendResourceCommonValue("__main_level_progress", text);
    }
}

// There is no check for an unchanged value, so setting the same level again raises the event
// again.
void MArchiveModule::setFestivalCurLevel(const int32_t& value) {
    _festivalCurLevel = value;
    onPassMonthLevel.Invoke(value);
}

void MArchiveModule::setCurrentCountDownSaleList(const SaleCountDownStructList& value) {
    _currentCountDownSaleList = value;
    OnCurrentCountDownSaleListChange.Invoke(_currentCountDownSaleList);
}

void MArchiveModule::setCurrentCountDownSpecialSale(const SaleCountDownStruct& value) {
    _currentCountDownSpecialSale = value;
    OnCurrentCountDownSpecialSaleList.Invoke(_currentCountDownSpecialSale);
}

// The early return keeps the same day count from being reported twice.
void MArchiveModule::setLoginDayCount(const int32_t& value) {
    if (value == _loginDayCount) return;
    _loginDayCount = value;
    MTools::AdjustRemain(value);
}

void MArchiveModule::setTotalPlayTime(const int32_t& value) {
    if (value == _totalPlayTime) return;
    _totalPlayTime = value;
    // Only exact multiples of 60 are reported, divided by 60: 120 reports 2 and 121 reports
    // nothing.
    if (value % 60 == 0) MTools::AdjustTotalTime(value / 60);
}

void MArchiveModule::setIncentiveVideoShowNumber(const int32_t& value) {
    if (value == _incentiveVideoShowNumber) return;
    _incentiveVideoShowNumber = value;
    MTools::AdjustIncentiveVideoShow(value);
}

void MArchiveModule::setIncentiveVideoTransformationNumber(const int32_t& value) {
    if (value == _IncentiveVideoTransformationNumber) return;
    _IncentiveVideoTransformationNumber = value;
    MTools::AdjustIncentiveVideoTransformation(value);
}

// Reports at every call, even with an unchanged value; the counters from here down to
// setUseWildNum work the same way.
void MArchiveModule::setEntryShopInitiative(const int32_t& value) {
    _entryShopInitiative = value;
    MTools::AdjustActiveEntryShop(value);
}

void MArchiveModule::setEntryShopPassive(const int32_t& value) {
    _entryShopPassive = value;
    MTools::AdjustPassiveEntryShop(value);
}

void MArchiveModule::setOpenPiggyInitiative(const int32_t& value) {
    _openPiggyInitiative = value;
    MTools::AdjustActiveOpenPiggy(value);
}

void MArchiveModule::setClickPurchaseButton(const int32_t& value) {
    _clickPurchaseButton = value;
    MTools::AdjustClickBuyButton(value);
}

void MArchiveModule::setUseAddFivePokerNum(const int32_t& value) {
    _useAddFivePokerNum = value;
    MTools::AdjustUseAddFive(value);
}

void MArchiveModule::setUseUndoNum(const int32_t& value) {
    _useUndoNum = value;
    MTools::AdjustUseUndo(value);
}

void MArchiveModule::setUseWildNum(const int32_t& value) {
    _useWildNum = value;
    MTools::AdjustUseWildPoker(value);
}

void MArchiveModule::setOpenSaleInitiative(const int32_t& value) {
    _openSaleInitiative = value;
    MTools::AdjustActiveOpenSale(value);
    // The first sale opening of a player who never paid is reported once; its token is the
    // table's row of that type.
    if (_TotalPurchaseDollar > 0 || _openSaleInitiative <= 0) return;
    const std::string* token = MTools::FindToken(MTools::kFirstOpenSaleType, 1);
    // A missing token sends nothing. A token that was sent is added to _everSendAdjustToken, and
    // this search is what stops it from being sent again.
    if (token && std::find(_everSendAdjustToken.begin(), _everSendAdjustToken.end(), *token) ==
                     _everSendAdjustToken.end()) {
        MTools::SendAdjustEvent(*token);
        _everSendAdjustToken.push_back(*token);
    }
}

void MArchiveModule::setTotalPurchaseDollar(const float& value) {
    if (value == _TotalPurchaseDollar) return;
    _TotalPurchaseDollar = value;
    // Rounded up to whole units: a total of 4.99 is reported as 5.
    MTools::AdjustPurchaseCount(static_cast<int32_t>(std::ceil(value)));
}

void MArchiveModule::setPiggyCurrentStage(const int32_t& value) {
    if (value == _piggyCurrentStage) return;
    const auto stages = static_cast<int32_t>(V::SheetData<Piggy_bankSheetData>()->rows().size());
    // The row count of the table is the last stage: with 5 rows, setting 6 stores 5. The table
    // must be loaded before this setter is used.
    _piggyCurrentStage = std::min(value, stages);
}

void MArchiveModule::setCurrentIncentiveVideoGroupValue(const IncentiveVideoGroupValue& value) {
    _currentIncentiveVideoGroupValue = value;
    // The group values are stored in any case, but a countdown already running keeps its end time;
    // later calls must not push it back.
    if (_IsInIncentiveVideoValueCountDown) return;
    const bool anyPositive = std::any_of(value.list.begin(), value.list.end(),
                                         [](const IncentiveVideoGroup& g) { return g.value > 0; });
    if (anyPositive) {
        // The wait is real time, whatever the wall clock does in between (summer time).
        _IncentiveVideoValueCountDownTime =
            engine::LocalZone::AddTicks(currentLocalDT(),
                                        std::llround(static_cast<double>(MDefine::VIDEO_VALUE_RESET_TIME) *
                                                     static_cast<double>(engine::DateTime::TicksPerHour)))
                .ticks();
        _IsInIncentiveVideoValueCountDown = true;
    }
}

void MArchiveModule::setActiveNumberOfPeoplePaying(bool value) {
    _activeNumberOfPeoplePaying = value;
    // Only a true value stamps the time. After a false the old stamp stays, which is harmless
    // because the getter then returns false whatever the day.
    if (value) _lastSendActiveNumberOfPeoplePayingTime = currentLocalDT().ticks();
}

// --- getters with effects ---

int32_t MArchiveModule::currentSevenDayLoginGroup() {
    if (_currentSevenDayLoginGroup == 0) _currentSevenDayLoginGroup = 1;
    return _currentSevenDayLoginGroup;
}

// Returns the stored list itself, so what the caller writes goes straight into the archive. With
// no group count available the list stays empty and sizing is tried again at the next call; a
// negative count is raised to 0 before the cast, which would otherwise make it a huge size.
std::vector<int32_t>& MArchiveModule::CompleteCurrentLevelUseVideoEachGroup() {
    if (_completeCurrentLevelUseVideoEachGroup.empty()) {
        _completeCurrentLevelUseVideoEachGroup.assign(
            static_cast<size_t>(videoGroupCount ? std::max(videoGroupCount(), 0) : 0), 0);
    }
    return _completeCurrentLevelUseVideoEachGroup;
}

// A flag set at 23:59 reads false two minutes later, because calendar dates are compared and not
// elapsed time. The false is also stored, so turning the clock back does not revive the flag.
bool MArchiveModule::ActiveNumberOfPeoplePaying() {
    if (engine::DateTime(_lastSendActiveNumberOfPeoplePayingTime).date() == currentLocalDT().date()) {
        return _activeNumberOfPeoplePaying;
    }
    _activeNumberOfPeoplePaying = false;
    return false;
}

// --- card backs ---

void MArchiveModule::EnsureDefaultPokerBackStyle() {
    // The default record has to be in the list before the index is built, or the index would lack
    // it. Once filled, the index is not rebuilt here, so ModifyPokerBackStyle keeps both in step.
    if (_pokerBackStyleDataList.empty()) {
        _pokerBackStyleDataList.push_back(
            std::make_shared<MPokerBackStyleData>(static_cast<int32_t>(EPokerBackStyle::StyleA), true));
    }
    if (_key2PokerBackStyleDict.empty()) {
        for (const auto& record : _pokerBackStyleDataList) {
            if (record) _key2PokerBackStyleDict.emplace(record->key(), record);
        }
    }
}

int32_t MArchiveModule::GetPokerBackStyleCount() {
    EnsureDefaultPokerBackStyle();
    return static_cast<int32_t>(_pokerBackStyleDataList.size());
}

bool MArchiveModule::GetPokerBackStyleIsHave(int32_t key) {
    EnsureDefaultPokerBackStyle();
    const auto it = _key2PokerBackStyleDict.find(key);
    // A record alone does not mean ownership, as it can be held with isHave false.
    return it != _key2PokerBackStyleDict.end() && it->second->isHave();
}

void MArchiveModule::ModifyPokerBackStyle(int32_t key, bool isHave) {
    EnsureDefaultPokerBackStyle();
    const auto it = _key2PokerBackStyleDict.find(key);
    if (it != _key2PokerBackStyleDict.end()) {
        // Copied and not taken by reference: erasing the index entry would destroy the pointer
        // that the list removal still compares against.
        const auto record = it->second;
        record->setIsHave(isHave);
        // The last record stays in the list, marked as not owned. Emptying the list would make
        // EnsureDefaultPokerBackStyle add StyleA as owned at the next call.
        if (!isHave && _pokerBackStyleDataList.size() > 1) {
            _key2PokerBackStyleDict.erase(it);
            std::erase(_pokerBackStyleDataList, record);
        }
    } else {
        auto record = std::make_shared<MPokerBackStyleData>(key, isHave);
        _pokerBackStyleDataList.push_back(record);
        _key2PokerBackStyleDict.emplace(key, record);
    }
    // Raised at every call, whether or not ownership changed.
    onGuideSpecialItemChange.Invoke();
}

}  // namespace Lurix
