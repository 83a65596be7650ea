// The player archive's saved form and its item store.
#include "game/shell/MArchiveModule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "framework/core/V.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/tables/Piggy_bankSheetData.h"
#include "game/shell/MStatisticsModule.h"
#include "game/shell/MTools.h"

namespace Lurix {

// Keeps the player's state, loads it from JSON and turns changes of it into events and statistics.
// Items and card backs are each held as a list of records plus a dictionary by key; the list is
// the source, and the dictionary is built from it on first use and dropped after a load. Most
// setters store first and report afterwards, so a listener that reads the archive sees the new
// value. Some getters write too: they fill in defaults or clear a flag that has run out.
ENGINE_TYPE_DEFINE(MArchiveModule, "Lurix.MArchiveModule")

const engine::FieldList<MArchiveModule>& MArchiveModule::Fields() {
    // Built once, on the first call, and shared by all instances; the base's fields go in first.
    static const engine::FieldList<MArchiveModule> fields = [] {
        engine::FieldList<MArchiveModule> list;
        list.Inherit(VArchiveModule::Fields());
#define ZUVU_ARCHIVE_FIELD_ADD(kind, type, name, initial, getter, setter) \
    list.Add(#name, &MArchiveModule::name);
        // The member list is expanded with each name turned into text, so renaming a member also
        // renames its field in the saved JSON.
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
    // The test has to sit in a template: there a missing ForgetIndex just makes the condition
    // false, while in ordinary code it would not compile.
    if constexpr (requires { member.ForgetIndex(); }) member.ForgetIndex();
}

}  // namespace

bool MArchiveModule::ReadJson(const engine::Json& in, std::vector<std::string>* bad) {
    const bool clean = Fields().Read(*this, in, bad);
    // Loading goes through the registered members, not the setters, so it raises none of their
    // events or reports. The indexes are dropped even after a read that was not clean, since some
    // lists may have been replaced by then.
    ForgetIndexes();
    return clean;
}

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
    // An empty dictionary stands for one not built yet. With no items at all the build simply runs
    // again and finds nothing.
    if (_key2ItemDataDict.empty()) BuildItemIndex();
    const auto it = _key2ItemDataDict.find(key);
    return it == _key2ItemDataDict.end() ? 0 : it->second->num();
}

void MArchiveModule::AddDailyZuvuNoteCounter(EZuvuNoteTaskDataType index, int32_t n) {
    auto& counters = _currentZuvuNoteDailyTaskStruct._task_data_list;
    const auto i = static_cast<size_t>(index);
    // Grows the list with zeros up to the index: index 3 on an empty list gives four counters. The
    // index must not be negative, as the cast would make it huge.
    if (counters.size() <= i) counters.resize(i + 1, 0);
    counters[i] += n;
}

// Adds num to the count of an item, or sets the count to num when isInit is true. Changes made
// with isInit raise no item events, and a num of 0 returns at once in either mode.
void MArchiveModule::ModifyItemNum(int32_t key, int32_t num, bool isInit) {
    if (num == 0) return;
    if (_key2ItemDataDict.empty()) BuildItemIndex();

    std::shared_ptr<MItemData> record;
    int32_t old = 0;
    const auto it = _key2ItemDataDict.find(key);
    if (it != _key2ItemDataDict.end()) {
        // Holds the item through its removal from both stores below, so that the events can still
        // read its final count of 0.
        record = it->second;
        old = record->num();
        record->setNum(isInit ? num : old + num);
        // A record that reaches 0 goes, unless it is the last one.
        if (record->num() == 0 && _itemDataList.size() > 1) {
            _key2ItemDataDict.erase(it);
            // Relies on the list holding the very record the index returned; erasing at the end
            // position would be undefined. That is why the indexes must be forgotten whenever the
            // lists are replaced.
            _itemDataList.erase(std::find(_itemDataList.begin(), _itemDataList.end(), record));
        }
    } else if (num > 0) {
        record = std::make_shared<MItemData>(key, num);
        _itemDataList.push_back(record);
        _key2ItemDataDict.emplace(key, record);
    }

    const auto zuvuNote = V::Module<MZuvuNoteModule>();
    // Record stays null when something is taken from an item the player does not have, and then no
    // item event is raised. Going from 5 by -2 reports 5 and 3.
    if (record && !isInit) {
        onItemChange.Invoke(static_cast<EItem>(key), old, record->num());
        onGuideItemChange.Invoke();
        // Spent coins count towards the note task while it is active, as a positive amount: a num
        // of -50 adds 50 to both the active and the daily counter.
        if (num < 0 && key == static_cast<int32_t>(EItem::GOLD) && zuvuNote &&
            zuvuNote->IsTaskHasTaskType(EZuvuNoteTaskType::UseCoinNum)) {
            zuvuNote->AddZuvuNoteActiveData(EZuvuNoteTaskDataType::UseCoinNum, -num);
            AddDailyZuvuNoteCounter(EZuvuNoteTaskDataType::UseCoinNum, -num);
        }
    }
    if (num < 0 && key == static_cast<int32_t>(EItem::ENERGY) && zuvuNote &&
        zuvuNote->IsTaskHasTaskType(EZuvuNoteTaskType::Energy)) {
        zuvuNote->AddZuvuNoteActiveData(EZuvuNoteTaskDataType::Energy, -num);
        AddDailyZuvuNoteCounter(EZuvuNoteTaskDataType::Energy, -num);
    }
}

// --- setters with effects ---

void MArchiveModule::setNextLevel(const int32_t& value) {
    // Negative levels become 0 before the comparison, so -3 on a stored 0 is no change.
    const int32_t level = std::max(value, 0);
    if (level == _nextLevel) return;
    _nextLevel = level;
    // The value is the level to play next, so 8 reports level 7 as completed.
    MTools::AdjustCompleteLevel(level - 1);
    onPassLevel.Invoke(level);
    if (const auto statistics = V::Module<MStatisticsModule>()) {
        const std::string text = std::to_string(level);
        statistics->SendUserEvent("__main_level_progress", text);
        statistics->SendLevelProgressEvent("__main_level_progress", text);
        statistics->SendResourceCommonValue("__main_level_progress", text);
    }
}

void MArchiveModule::setFestivalCurLevel(const int32_t& value) {
    _festivalCurLevel = value;
    onPassMonthLevel.Invoke(value);
}

void MArchiveModule::setCurrentCountDownSaleList(const SaleCountDownStructList& value) {
    _currentCountDownSaleList = value;
    // Listeners receive the stored copy, not the caller's object.
    OnCurrentCountDownSaleListChange.Invoke(_currentCountDownSaleList);
}

void MArchiveModule::setCurrentCountDownSpecialSale(const SaleCountDownStruct& value) {
    _currentCountDownSpecialSale = value;
    OnCurrentCountDownSpecialSaleList.Invoke(_currentCountDownSpecialSale);
}

void MArchiveModule::setLoginDayCount(const int32_t& value) {
    if (value == _loginDayCount) return;
    _loginDayCount = value;
    MTools::AdjustRemain(value);
}

void MArchiveModule::setTotalPlayTime(const int32_t& value) {
    if (value == _totalPlayTime) return;
    _totalPlayTime = value;
    // Reports exact multiples of 60 alone: 180 reports 3, while a step from 179 to 181 reports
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

void MArchiveModule::setEntryShopInitiative(const int32_t& value) {
    _entryShopInitiative = value;
    // With no comparison to the old value, setting the same number again reports it again.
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
    // A null token means the table has no such row, and nothing is sent.
    const std::string* token = MTools::FindToken(MTools::kFirstOpenSaleType, 1);
    if (token && std::find(_everSendAdjustToken.begin(), _everSendAdjustToken.end(), *token) ==
                     _everSendAdjustToken.end()) {
        MTools::SendAdjustEvent(*token);
        // Remembering the token makes the next opening find it in the list and send nothing.
        _everSendAdjustToken.push_back(*token);
    }
}

void MArchiveModule::setTotalPurchaseDollar(const float& value) {
    if (value == _TotalPurchaseDollar) return;
    _TotalPurchaseDollar = value;
    // Rounded up to whole units, so 4.99 is reported as 5.
    MTools::AdjustPurchaseCount(static_cast<int32_t>(std::ceil(value)));
}

void MArchiveModule::setPiggyCurrentStage(const int32_t& value) {
    if (value == _piggyCurrentStage) return;
    const auto stages = static_cast<int32_t>(V::SheetData<Piggy_bankSheetData>()->rows().size());
    // The stage cannot pass the number of table rows: with 5 rows, 7 is stored as 5.
    _piggyCurrentStage = std::min(value, stages);
}

void MArchiveModule::setCurrentIncentiveVideoGroupValue(const IncentiveVideoGroupValue& value) {
    _currentIncentiveVideoGroupValue = value;
    // While a countdown runs, new values are stored but its end time is not moved.
    if (_IsInIncentiveVideoValueCountDown) return;
    const bool anyPositive = std::any_of(value.list.begin(), value.list.end(),
                                         [](const IncentiveVideoGroup& g) { return g.value > 0; });
    // One group above 0 is enough to start the countdown; a list of zeros leaves it off.
    if (anyPositive) {
        _IncentiveVideoValueCountDownTime =
            currentLocalDT().AddHours(MDefine::VIDEO_VALUE_RESET_TIME).ticks();
        _IsInIncentiveVideoValueCountDown = true;
    }
}

void MArchiveModule::setActiveNumberOfPeoplePaying(bool value) {
    _activeNumberOfPeoplePaying = value;
    // The time is stamped only when the flag is set to true, because the getter honours the flag
    // just for that calendar day.
    if (value) _lastSendActiveNumberOfPeoplePayingTime = currentLocalDT().ticks();
}

// --- getters with effects ---

int32_t MArchiveModule::currentSevenDayLoginGroup() {
    // 0 means no group was chosen yet; the first read settles on group 1 and stores it.
    if (_currentSevenDayLoginGroup == 0) _currentSevenDayLoginGroup = 1;
    return _currentSevenDayLoginGroup;
}

std::vector<int32_t>& MArchiveModule::CompleteCurrentLevelUseVideoEachGroup() {
    if (_completeCurrentLevelUseVideoEachGroup.empty()) {
        const auto videos = V::Module<MIncentiveVideoModule>();
        // One zero per video group. Without the module, or with a negative count, the list stays
        // empty and the next call tries again; a filled list is never resized here.
        _completeCurrentLevelUseVideoEachGroup.assign(
            static_cast<size_t>(videos ? std::max(videos->GetTotalGroupNum(), 0) : 0), 0);
    }
    // Returned by reference, so callers change the archive's own counters.
    return _completeCurrentLevelUseVideoEachGroup;
}

bool MArchiveModule::ActiveNumberOfPeoplePaying() {
    if (engine::DateTime(_lastSendActiveNumberOfPeoplePayingTime).date() == currentLocalDT().date()) {
        return _activeNumberOfPeoplePaying;
    }
    // On a later day the stored flag is cleared as well, not just reported as false.
    _activeNumberOfPeoplePaying = false;
    return false;
}

// --- card backs ---

void MArchiveModule::EnsureDefaultPokerBackStyle() {
    // An empty list gets StyleA as an owned back, so every player has at least one record.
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
    // Finding the key is not enough, since a record can remain with isHave set to false.
    return it != _key2PokerBackStyleDict.end() && it->second->isHave();
}

void MArchiveModule::ModifyPokerBackStyle(int32_t key, bool isHave) {
    EnsureDefaultPokerBackStyle();
    const auto it = _key2PokerBackStyleDict.find(key);
    if (it != _key2PokerBackStyleDict.end()) {
        // Has to be a copy: erasing the dictionary entry would leave a reference dangling before
        // the list is searched for it.
        const auto record = it->second;
        record->setIsHave(isHave);
        // The last record is kept even when it is given up. An empty list would make
        // EnsureDefaultPokerBackStyle hand out StyleA as owned.
        if (!isHave && _pokerBackStyleDataList.size() > 1) {
            _key2PokerBackStyleDict.erase(it);
            std::erase(_pokerBackStyleDataList, record);
        }
    } else {
        auto record = std::make_shared<MPokerBackStyleData>(key, isHave);
        _pokerBackStyleDataList.push_back(record);
        // Added to list and dictionary together, because a dictionary that is not empty is not
        // rebuilt and would miss the new key.
        _key2PokerBackStyleDict.emplace(key, record);
    }
    // Raised on each call, also when the state was already the requested one.
    onGuideSpecialItemChange.Invoke();
}

}  // namespace Lurix
