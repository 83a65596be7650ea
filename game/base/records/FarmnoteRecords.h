// The pass's counters and saved records inside the player archive.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "game/base/records/MDynamicData.h"

namespace Lurix {

// The counter indexes of the pass.
enum class EZuvuNoteTaskDataType : int32_t {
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

constexpr int32_t kZuvuNoteTaskNum = 22;

// The state of a challenge: in progress, completed and waiting for its claim, claimed.
enum class EZuvuNoteTaskStatus : int32_t { None = -1, Doing = 0, Complete = 1, Finish = 2 };

// The counters of the current day: 22, the login days starting at 1.
struct ZuvuNoteDailyStruct {
    std::vector<int32_t> _task_data_list;
    void InitAllData() {
        _task_data_list.insert(_task_data_list.end(), kZuvuNoteTaskNum, 0);
        _task_data_list[0] = 1;
    }
    void ResetAllData() {
        _task_data_list.clear();
        InitAllData();
    }
    static ZuvuNoteDailyStruct New() {
        ZuvuNoteDailyStruct s;
        s.InitAllData();
        return s;
    }
    ENGINE_FIELDS(ZuvuNoteDailyStruct, _task_data_list)
};

// The cumulative counters: 22 zeros.
struct ZuvuNoteActiveStruct {
    std::vector<int32_t> _task_data_list;
    void InitAllData() { _task_data_list.insert(_task_data_list.end(), kZuvuNoteTaskNum, 0); }
    void ResetAllData() {
        _task_data_list.clear();
        InitAllData();
    }
    static ZuvuNoteActiveStruct New() {
        ZuvuNoteActiveStruct s;
        s.InitAllData();
        return s;
    }
    ENGINE_FIELDS(ZuvuNoteActiveStruct, _task_data_list)
};

// The claims of one step of the reward track: its free and its paid reward.
struct ZuvuNoteRewardStruct {
    int32_t data_key = 0;
    bool is_get_low_reward = false;
    bool is_get_high_reward = false;
    ENGINE_FIELDS(ZuvuNoteRewardStruct, data_key, is_get_low_reward, is_get_high_reward)
};
struct ZuvuNoteRewardStructList {
    std::vector<ZuvuNoteRewardStruct> list;

    // The first record of the step, or the empty record {0, false, false}.
    ZuvuNoteRewardStruct GetDataByKey(int32_t data_key) const {
        for (const auto& r : list) {
            if (r.data_key == data_key) return r;
        }
        return {};
    }
    void AddZuvuNoteRewardData(int32_t data_key, bool low, bool high) {
        list.push_back({data_key, low, high});
    }
    // Replaces the first record of the same step; nothing when there is none.
    void SetZuvuNoteRewardData(const ZuvuNoteRewardStruct& data) {
        for (auto& r : list) {
            if (r.data_key == data.data_key) {
                r = data;
                return;
            }
        }
    }
    void ClearZuvuNoteRewardData() { list.clear(); }
    ENGINE_FIELDS(ZuvuNoteRewardStructList, list)
};

class Farmnote_missionRowData;

// One challenge of the pass, keyed by its Farmnote_mission row: in progress, then completed,
// then claimed; a call out of that order changes nothing.
class MZuvuNoteMissionDynamicData : public MDynamicData {
  public:
    using MDynamicData::MDynamicData;

    // Null while the mission table has no row of the key; kept once found.
    const std::shared_ptr<Farmnote_missionRowData>& row();

    bool isDoing() const { return _isDoing; }
    bool isCompleted() const { return _isCompleted; }
    bool isFinished() const { return _isFinished; }
    void Start() {
        if (_isDoing || _isCompleted || _isFinished) return;
        _isDoing = true;
    }
    void Complete() {
        if (!_isDoing || _isCompleted || _isFinished) return;
        _isCompleted = true;
        _isDoing = false;
    }
    void Finish() {
        if (!_isCompleted || _isDoing || _isFinished) return;
        _isFinished = true;
        _isCompleted = false;
    }
    EZuvuNoteTaskStatus GetTaskStatus() const {
        if (_isDoing) return EZuvuNoteTaskStatus::Doing;
        if (_isCompleted) return EZuvuNoteTaskStatus::Complete;
        if (_isFinished) return EZuvuNoteTaskStatus::Finish;
        return EZuvuNoteTaskStatus::None;
    }

    bool _isDoing = false;
    bool _isFinished = false;
    bool _isCompleted = false;
    ENGINE_FIELDS_DERIVED(MZuvuNoteMissionDynamicData, MDynamicData, _isDoing, _isFinished, _isCompleted)

  private:
    std::shared_ptr<Farmnote_missionRowData> _row;
};

// A challenge of today's set.
class MZuvuNoteDailyMissionDynamicData : public MZuvuNoteMissionDynamicData {
  public:
    using MZuvuNoteMissionDynamicData::MZuvuNoteMissionDynamicData;
};
class MAllZuvuNoteDailyTaskDynamicData : public MAllDynamicData<MZuvuNoteDailyMissionDynamicData> {};

// A long-running challenge: it completes when the cumulative counter of its type reaches the
// target fixed at its unlock.
class MZuvuNoteActiveMissionDynamicData : public MZuvuNoteMissionDynamicData {
  public:
    using MZuvuNoteMissionDynamicData::MZuvuNoteMissionDynamicData;

    int32_t paramNew() const { return _paramNew; }
    void SetParmaNew(int32_t value) { _paramNew = value; }

    int32_t _paramNew = 0;
    ENGINE_FIELDS_DERIVED(MZuvuNoteActiveMissionDynamicData, MZuvuNoteMissionDynamicData, _paramNew)
};
class MAllZuvuNoteActiveTaskDynamicData : public MAllDynamicData<MZuvuNoteActiveMissionDynamicData> {};

}  // namespace Lurix
