// The pass's counters and saved records inside the player archive.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/Fields.h"
#include "game/shell/MDynamicData.h"

namespace Lurix {

// The counter indexes of the pass.
enum class EZuvuNoteTaskDataType : int32_t {
    // The values are positions in the saved _task_data_list vectors, so inserting or reordering
    // entries would attach stored counts to other counters. New ones go at the end, together with
    // kZuvuNoteTaskNum.
    LoginDays = 0,
    EntryLevelNum = 1,
    CompletedLevels = 2,
    FlipHandPokerNum = 3,
    SpecialAddPokerNum = 4,
    ComboReward = 5,
    UnUseItem = 6,
    GetCoinNum = 7,
    UseCoinNum = 8,
    GetHalcySeedNum = 9,
    WatchAd = 10,
    Energy = 11,
    GrassPoker = 12,
    HammerPoker = 13,
    WaterPoker = 14,
    SunPoker = 15,
    UseWildCard = 16,
    UseAddFiveCard = 17,
    UseBackNum = 18,
    BuyWildCard = 19,
    BuyAddFiveCard = 20,
    BuyBackNum = 21,
};

// The pass's challenge types.
enum class EZuvuNoteTaskType : int32_t {
    // These numbers are matched against the type column of the mission rows and differ from the
    // counter indexes: GetCoinNum is type 13 but counter 7. RemainingCardNum and PokerCombo have
    // no counter at all.
    None = 0,
    LoginDays = 1,
    EntryLevelNum = 2,
    CompletedLevels = 3,
    FlipHandPokerNum = 4,
    SpecialAddPokerNum = 5,
    RemainingCardNum = 6,
    PokerCombo = 7,
    ComboReward = 8,
    CollectPoker = 9,
    UseItemNum = 10,
    LevelBuyItemNum = 11,
    UnUseItem = 12,
    GetCoinNum = 13,
    UseCoinNum = 14,
    GetHalcySeedNum = 15,
    WatchAd = 16,
    Energy = 17,
};

// One more than the last counter index, 21.
constexpr int32_t kZuvuNoteTaskNum = 22;

// The counters of the current day: 22, the login days starting at 1.
struct ZuvuNoteDailyStruct {
    std::vector<int32_t> _task_data_list;
    static ZuvuNoteDailyStruct New() {
        ZuvuNoteDailyStruct s;
        s._task_data_list.assign(kZuvuNoteTaskNum, 0);
        // Index 0 is LoginDays; the day the list is made for already counts as a login.
        s._task_data_list[0] = 1;
        return s;
    }
    ENGINE_FIELDS(ZuvuNoteDailyStruct, _task_data_list)
};

// The cumulative counters: 22 zeros.
struct ZuvuNoteActiveStruct {
    std::vector<int32_t> _task_data_list;
    static ZuvuNoteActiveStruct New() {
        ZuvuNoteActiveStruct s;
        s._task_data_list.assign(kZuvuNoteTaskNum, 0);
        return s;
    }
    ENGINE_FIELDS(ZuvuNoteActiveStruct, _task_data_list)
};

struct ZuvuNoteRewardStruct {
    // 0 marks a missing record: the module adds a row's record when the lookup returns key 0.
    int32_t data_key = 0;
    // Set by claiming the free side of a step; the paid side has its own flag, so the two are
    // claimed independently.
    bool is_get_low_reward = false;
    bool is_get_high_reward = false;
    ENGINE_FIELDS(ZuvuNoteRewardStruct, data_key, is_get_low_reward, is_get_high_reward)
};
struct ZuvuNoteRewardStructList {
    std::vector<ZuvuNoteRewardStruct> list;
    ENGINE_FIELDS(ZuvuNoteRewardStructList, list)
};

class MZuvuNoteDailyMissionDynamicData : public MDynamicData {
  public:
    using MDynamicData::MDynamicData;
};
class MAllZuvuNoteDailyTaskDynamicData : public MAllDynamicData<MZuvuNoteDailyMissionDynamicData> {};

class MZuvuNoteActiveMissionDynamicData : public MDynamicData {
  public:
    using MDynamicData::MDynamicData;
};
class MAllZuvuNoteActiveTaskDynamicData : public MAllDynamicData<MZuvuNoteActiveMissionDynamicData> {};

}  // namespace Lurix
