// The player archive: the framework's archive plus everything the game keeps about the player,
// in one saved object: the item store, card backs, keyed record stores of the features, and the
// counters, flags, dates and small records they read and write.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Event.h"
#include "engine/time/Time.h"
#include "framework/data/VArchiveModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveMembers.h"
#include "game/base/MDefine.h"
#include "game/base/records/EventRecords.h"
#include "game/base/records/FarmnoteRecords.h"
#include "game/base/records/GuideRecords.h"
#include "game/base/records/HomeRecords.h"
#include "game/base/records/LevelRecords.h"
#include "game/base/records/MonetisationRecords.h"
#include "game/base/records/PlayRecords.h"
#include "game/base/records/RewardRecords.h"
#include "game/base/records/ShellRecords.h"

namespace Lurix {

class MArchiveModule : public VArchiveModule {
    ENGINE_TYPE(MArchiveModule, VArchiveModule)

    MArchiveModule() = default;

    // --- item store ---
    int32_t GetItemNum(int32_t key);
    int32_t GetItemNum(EItem key) { return GetItemNum(static_cast<int32_t>(key)); }
    // Changes a count by num (sets it with isInit); raises onItemChange and onGuideItemChange for a
    // change that is not an initialisation, then onItemSpent for any num below 0.
    void ModifyItemNum(int32_t key, int32_t num, bool isInit);
    void ModifyItemNum(EItem key, int32_t num, bool isInit) {
        ModifyItemNum(static_cast<int32_t>(key), num, isInit);
    }
    // Records held (not a sum of counts).
    int32_t GetItemCount() const { return static_cast<int32_t>(_itemDataList.size()); }

    engine::Event<EItem, int32_t, int32_t> onItemChange;
    engine::Event<> onGuideItemChange;
    // A spending (num below 0), after the change events: the item, the amount spent (-num), and
    // whether a held count changed by it (not a set, and a record there to change). The pass
    // counts coins and energy spent from it.
    engine::Event<EItem, int32_t, bool> onItemSpent;
    engine::Event<> onGuideSpecialItemChange;
    engine::Event<int32_t> onPassLevel;
    engine::Event<int32_t> onPassMonthLevel;
    engine::Event<const SaleCountDownStructList&> OnCurrentCountDownSaleListChange;
    engine::Event<const SaleCountDownStruct&> OnCurrentCountDownSpecialSaleList;

    // --- not saved ---
    std::shared_ptr<TodoTaskInfo> _todoTask;
    const std::shared_ptr<TodoTaskInfo>& TodoTask() const { return _todoTask; }
    void setTodoTask(std::shared_ptr<TodoTaskInfo> value) { _todoTask = std::move(value); }
    ESuperLotteryRewardQuality _lastRewardQuality = ESuperLotteryRewardQuality::Null;
    ESuperLotteryRewardQuality _last2RewardQuality = ESuperLotteryRewardQuality::Null;

    // --- saved members, in saved order, and their properties ---
#define ZUVU_ARCHIVE_FIELD(kind, type, name, initial, getter, setter) type name = initial;
    ZUVU_ARCHIVE_MEMBERS(ZUVU_ARCHIVE_FIELD)
#undef ZUVU_ARCHIVE_FIELD

#define ZUVU_ARCHIVE_PROPERTY_FIELD(type, name, getter, setter)
#define ZUVU_ARCHIVE_PROPERTY_VALUE(type, name, getter, setter) \
    const type& getter() const {                                \
        return name;                                            \
    }                                                           \
    void setter(const type& value) {                            \
        name = value;                                           \
    }
#define ZUVU_ARCHIVE_PROPERTY_DATE(type, name, getter, setter) \
    engine::DateTime getter() const {                          \
        return engine::DateTime(name);                         \
    }                                                          \
    void setter(engine::DateTime value) {                      \
        name = value.ticks();                                  \
    }
#define ZUVU_ARCHIVE_PROPERTY_SETTER(type, name, getter, setter) \
    const type& getter() const {                                 \
        return name;                                             \
    }                                                            \
    void setter(const type& value);
#define ZUVU_ARCHIVE_PROPERTY_CUSTOM(type, name, getter, setter)
#define ZUVU_ARCHIVE_PROPERTY(kind, type, name, initial, getter, setter) \
    ZUVU_ARCHIVE_PROPERTY_##kind(type, name, getter, setter)
    ZUVU_ARCHIVE_MEMBERS(ZUVU_ARCHIVE_PROPERTY)
#undef ZUVU_ARCHIVE_PROPERTY
#undef ZUVU_ARCHIVE_PROPERTY_CUSTOM
#undef ZUVU_ARCHIVE_PROPERTY_SETTER
#undef ZUVU_ARCHIVE_PROPERTY_DATE
#undef ZUVU_ARCHIVE_PROPERTY_VALUE
#undef ZUVU_ARCHIVE_PROPERTY_FIELD

    // Properties whose getters do more than read.
    // A stored 0 reads (and is stored) as 1.
    int32_t currentSevenDayLoginGroup();
    void setCurrentSevenDayLoginGroup(int32_t value) {
        _currentSevenDayLoginGroup = value;
    }
    // An empty list becomes one zero per rewarded-video group.
    std::vector<int32_t>& CompleteCurrentLevelUseVideoEachGroup();
    // The number of rewarded-video groups, which the video placements know; the startup sets it
    // before main (null, or below 0: none). A function pointer, constant-initialised to null.
    static inline int32_t (*videoGroupCount)() = nullptr;
    void setCompleteCurrentLevelUseVideoEachGroup(const std::vector<int32_t>& value) {
        _completeCurrentLevelUseVideoEachGroup = value;
    }
    // True only on the calendar day it was set.
    bool ActiveNumberOfPeoplePaying();
    void setActiveNumberOfPeoplePaying(bool value);

    // --- the clock and card backs ---
    // The device's local date-time, read afresh at every call: the one clock of the game.
    engine::DateTime currentLocalDT() const {
        return engine::Clock::LocalNow();
    }

    // The saved card-back list, without the default record ensured.
    const std::vector<std::shared_ptr<MPokerBackStyleData>>& pokerBackStyleDataList() const {
        return _pokerBackStyleDataList;
    }
    int32_t GetPokerBackStyleCount();
    bool GetPokerBackStyleIsHave(int32_t key);
    bool GetPokerBackStyleIsHave(EPokerBackStyle key) {
        return GetPokerBackStyleIsHave(static_cast<int32_t>(key));
    }
    void ModifyPokerBackStyle(int32_t key, bool isHave);
    void ModifyPokerBackStyle(EPokerBackStyle key, bool isHave) {
        ModifyPokerBackStyle(static_cast<int32_t>(key), isHave);
    }

    // The ceilings a stored count and a stored level number are held under at read.
    static constexpr int32_t kMaxStoredCount = 1'000'000'000;
    static constexpr int32_t kMaxStoredLevel = 999'999;

    // The framework's members first, then the game's in saved order.
    static const engine::FieldList<MArchiveModule>& Fields();

  protected:
    void WriteJson(engine::Json& out) const override {
        Fields().Write(*this, out);
    }
    // Reads the members, then drops every lookup index so it is built again from the lists read.
    bool ReadJson(const engine::Json& in, std::vector<std::string>* bad) override;

  private:
    // Every stored time or count outside its sane range is set back into it, with a warning: a
    // damaged or edited archive must not overflow a price or count, nor show a level no press
    // starts.
    void RepairStoredValues();
    std::string LevelMemberName(const int32_t* member) const;
    void BuildItemIndex();
    void ForgetIndexes();
    // Every player owns the first card back; the index follows the list.
    void EnsureDefaultPokerBackStyle();

    std::unordered_map<int32_t, std::shared_ptr<MItemData>> _key2ItemDataDict;
    std::unordered_map<int32_t, std::shared_ptr<MPokerBackStyleData>> _key2PokerBackStyleDict;
};

}  // namespace Lurix
