// The missions the Festival and Monthly events share: the saved mission record with its three
// states, and the fifteen mission kinds, each with the counter it reads, its completion test, the
// progress a mission row shows and the counter a claim sets back. Both events read one set of
// counters in the archive, which is why only one of them runs at a time.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Fields.h"
#include "game/base/records/MDynamicData.h"

namespace Lurix {

class MArchiveModule;
class MLevelModule;
class Festival_missionRowData;
class Monthly_missionRowData;

enum class EFestivalTaskType : int32_t {
    PokerCombo = 1,
    LoginDays = 2,
    CompletedLevels = 3,
    UnUseItem = 4,
    CollectPoker = 5,
    EntryLevelNum = 6,
    FlipHandPokerNum = 7,
    UseItemNum = 8,
    ComboReward = 9,
    GetEasterEggsNum = 10,
    SpecialAddPokerNum = 11,
    RemainingCardNum = 12,
    LevelBuyItemNum = 13,
    GetCoinNum = 14,
    ComboNums = 15,
};
using EMonthlyTaskType = EFestivalTaskType;

enum class EFestivalTaskStatus : int32_t { Doing = 0, Complete = 1, Finish = 2 };
using EMonthlyTaskStatus = EFestivalTaskStatus;

// A mission of the current chapter: not started, then Doing, Completed (reached, not claimed) and
// Finished (claimed). Moves only forward; a call out of order changes nothing.
class MEventMissionDynamicData : public MDynamicData {
  public:
    MEventMissionDynamicData() = default;
    explicit MEventMissionDynamicData(int32_t key) : MDynamicData(key) {}

    bool isDoing() const { return _isDoing; }
    bool isCompleted() const { return _isCompleted; }
    bool isFinished() const { return _isFinished; }

    void Start();
    void Complete();
    void Finish();
    // 0 Doing, 1 Completed, 2 Finished, -1 not started.
    int32_t GetTaskStatus() const;

    bool _isDoing = false;
    bool _isFinished = false;
    bool _isCompleted = false;
    ENGINE_FIELDS_DERIVED(MEventMissionDynamicData, MDynamicData, _isDoing, _isFinished, _isCompleted)
};

class MFestivalMissionDynamicData : public MEventMissionDynamicData {
  public:
    using MEventMissionDynamicData::MEventMissionDynamicData;
    // Null (with the missing-row warning) while Festival_mission has no row of the key.
    const std::shared_ptr<Festival_missionRowData>& row();

  private:
    std::shared_ptr<Festival_missionRowData> _row;
};
class MAllFestivalMissionDynamicData : public MAllDynamicData<MFestivalMissionDynamicData> {};

class MMonthlyMissionDynamicData : public MEventMissionDynamicData {
  public:
    using MEventMissionDynamicData::MEventMissionDynamicData;
    const std::shared_ptr<Monthly_missionRowData>& row();

  private:
    std::shared_ptr<Monthly_missionRowData> _row;
};
class MAllMonthlyMissionDynamicData : public MAllDynamicData<MMonthlyMissionDynamicData> {};

// The mission kinds over the archive's counters and the level just won. monthly: the Monthly
// event's reading of kind 12, where a target of 0 asks for a win with an empty stock.
namespace EventMissionKinds {

bool IsComplete(int32_t kind, const std::vector<int32_t>& param, const MArchiveModule& archive,
                const MLevelModule* level, bool monthly);
// The mission row's bar, 0 to 1; kinds 1 and 12 are empty while Doing and full afterwards.
float Progress(int32_t kind, const std::vector<int32_t>& param, const MArchiveModule& archive,
               const MEventMissionDynamicData& record);
// Sets back the counter a claim of that kind restarts; kinds 1, 2, 12 to 15 restart nothing.
void ClaimReset(int32_t kind, const std::vector<int32_t>& param, MArchiveModule& archive);

// The matchers of the kinds with a parameter layout of their own.
bool IsPokerComboMatch(const std::vector<int32_t>& param, const std::vector<std::vector<int32_t>>& runs);
bool IsCollectPokerMatch(const std::vector<int32_t>& param, const MArchiveModule& archive);
bool IsUserItemNumMatch(const std::vector<int32_t>& param, const MArchiveModule& archive);
bool IsBuyItemNumMatch(const std::vector<int32_t>& param, const MArchiveModule& archive);
bool IsGetComboNumMatch(const std::vector<int32_t>& param, const MArchiveModule& archive);

// Sets the eighteen counters to 0 and rebuilds the combo groups with zero counts, as a chapter or
// a period starts.
void ResetCounters(MArchiveModule& archive, MLevelModule* level);

}  // namespace EventMissionKinds

}  // namespace Lurix
