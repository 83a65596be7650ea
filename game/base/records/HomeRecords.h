// Saved records of the farm and the task chain inside the player archive.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Fields.h"
#include "engine/time/Time.h"
#include "game/base/records/MDynamicData.h"

namespace Lurix {

class TaskRowData;
class BuildingRowData;
class CropsRowData;

// One unlocked task: waiting, doing (its building's construction runs) or finished, plus the
// task panel's two presentation flags. Moves only forward; calls out of order are ignored.
class MTaskDynamicData : public MDynamicData, public std::enable_shared_from_this<MTaskDynamicData> {
  public:
    using Ptr = std::shared_ptr<MTaskDynamicData>;

    MTaskDynamicData() = default;
    explicit MTaskDynamicData(int32_t key) : MDynamicData(key) {}

    // Null while the Task table has no row of the key; kept once found.
    const std::shared_ptr<TaskRowData>& row();

    bool isDoing() const { return _isDoing; }
    bool isFinished() const { return _isFinished; }
    bool speedUp() const { return _speedUp; }
    bool uiUncainedDraw() const { return _uiUnchainedDraw; }
    bool uiFinishedDraw() const { return _uiFinishedDraw; }

    // Waiting to doing, raising onTaskDoing.
    void Start();
    // Doing to finished, raising onTaskDone.
    void Finish();
    void MarkUnchainedUIDraw() { _uiUnchainedDraw = true; }
    void MarkFinishedUIDraw() { _uiFinishedDraw = true; }
    // Finished and presented, raising nothing.
    void ForceFinish();
    // Presented as unlocked, started and finished (each raising what applies), presented as finished.
    void FixFinish();
    void SpeedUp() { _speedUp = true; }

    // Heard by the task module, which keeps its lists and then tells onTaskStart and
    // onTaskFinish, the events the rest of the game hears.
    engine::Event<Ptr> onTaskDoing;
    engine::Event<Ptr> onTaskDone;

    bool _isDoing = false;
    bool _isFinished = false;
    bool _speedUp = false;
    bool _uiUnchainedDraw = false;
    bool _uiFinishedDraw = false;
    ENGINE_FIELDS_DERIVED(MTaskDynamicData, MDynamicData, _isDoing, _isFinished, _speedUp, _uiUnchainedDraw,
                          _uiFinishedDraw)

  private:
    std::shared_ptr<TaskRowData> _row;
};
class MAllTaskDynamicData : public MAllDynamicData<MTaskDynamicData> {};

// One farm building: its level and the construction a task requested, running or finishable.
// All times are ticks of the archive's local clock; durations are seconds.
class MBuildingModule;

class MBuildingDynamicData : public MDynamicData, public std::enable_shared_from_this<MBuildingDynamicData> {
  public:
    using Ptr = std::shared_ptr<MBuildingDynamicData>;

    MBuildingDynamicData() = default;
    explicit MBuildingDynamicData(int32_t key) : MDynamicData(key) {}

    // Null while the Building table has no row of the key; kept once found.
    const std::shared_ptr<BuildingRowData>& row();

    // A stored level at or above the row's maxLevel is brought down to maxLevel - 1 (and kept so).
    int32_t level();
    void setLevel(int32_t value) { _level = value; }
    engine::DateTime buildDT() const { return engine::DateTime(_buildDTTicks); }
    engine::DateTime waitClickFinishDT() const { return engine::DateTime(_waitClickFinishDTTick); }
    // Ticks since the running construction started; 0 without one.
    int64_t passTime() const;
    bool inBuild() const { return _buildDTTicks != 0; }
    bool speedUp() const { return _speedUp; }
    int32_t triggerTaskKey() const { return _triggerTaskKey; }
    float costSeconds() const { return _costSeconds; }
    int32_t costStars() const { return _costStars; }
    // The running construction may be finished now.
    bool IsFinishable() const;
    // The finish time has come, in real time (a daylight-saving change in between neither brings
    // it an hour early nor late); true for a record with no finish time.
    bool FinishTimeReached() const;

    // Stores a pending construction; ignored while one runs.
    void RequestBuild(int32_t triggerTaskKey, float costSeconds, int32_t costStars);
    // Starts the pending (or a free) construction of the next level, then takes its stars.
    void Build();
    // Build without taking the stars: for a construction that was paid when it first started.
    void RestartBuild();
    // Lets the running construction finish at once; false when that is not possible.
    bool SpeedUp();
    // Moves the finish of the running construction that many seconds earlier, never past now.
    void SubductionBuildTime(int32_t seconds);
    // Finishes a finishable construction: one level up, the request cleared.
    void Finish();
    // Sets the stored level and clears any request or construction.
    void ResetToLevel(int32_t level);

    // The module that keeps this record tells its construction steps on its own events, which
    // are the ones to hear; the module sets itself here while it keeps the record, and clears it
    // at its teardown.
    void SetModule(MBuildingModule* module) { _module = module; }
    MBuildingModule* module() const { return _module; }

    int32_t _level = 0;
    int64_t _buildDTTicks = 0;
    int32_t _triggerTaskKey = 0;
    float _costSeconds = 0;
    int32_t _costStars = 0;
    int64_t _waitClickFinishDTTick = 0;
    bool _speedUp = false;
    ENGINE_FIELDS_DERIVED(MBuildingDynamicData, MDynamicData, _level, _buildDTTicks, _triggerTaskKey,
                          _costSeconds, _costStars, _waitClickFinishDTTick, _speedUp)

  private:
    // maxLevel of the row; 0 without one.
    int32_t MaxLevel();
    static int64_t NowTicks();
    void ClearConstruction();
    void StartConstruction(bool takeStars);

    MBuildingModule* _module = nullptr;

    std::shared_ptr<BuildingRowData> _row;
};

// Building records; older archives kept them in dynamicBuildingList, which is taken over on
// the first lookup of a store whose own list is empty (and left as it is).
class MAllBuildingDynamicData : public MAllDynamicData<MBuildingDynamicData> {
  public:
    std::vector<std::shared_ptr<MBuildingDynamicData>> dynamicBuildingList;
    ENGINE_FIELDS_DERIVED(MAllBuildingDynamicData, MAllDynamicData<MBuildingDynamicData>, dynamicBuildingList)

  protected:
    void ReadOldDataList() override {
        if (dynamicDataList.empty()) dynamicDataList = dynamicBuildingList;
    }
};

// One unlocked crop: only its key is saved.
class MCropDynamicData : public MDynamicData {
  public:
    MCropDynamicData() = default;
    explicit MCropDynamicData(int32_t key) : MDynamicData(key) {}

    // Null while the Crops table has no row of the key; kept once found.
    const std::shared_ptr<CropsRowData>& row();

  private:
    std::shared_ptr<CropsRowData> _row;
};
class MAllCropDynamicData : public MAllDynamicData<MCropDynamicData> {
  public:
    bool opened = false;
    int64_t preGatherTicks = 0;
    // The latest clock reading the crops have seen: they grow only as the clock passes it, so a
    // clock set back and then forward again ripens nothing twice.
    int64_t lastSeenTicks = 0;
    ENGINE_FIELDS_DERIVED(MAllCropDynamicData, MAllDynamicData<MCropDynamicData>, opened, preGatherTicks,
                          lastSeenTicks)
};

enum class TaskEvent : int32_t { Start = 0, Finish = 1, Complete = 2 };

// A task action the farm scene replays after switching area; held in memory only.
struct TodoTaskInfo {
    TodoTaskInfo() = default;
    TodoTaskInfo(int32_t taskID_, TaskEvent taskEvent_) : taskID(taskID_), taskEvent(taskEvent_) {}

    int32_t taskID = 0;
    TaskEvent taskEvent = TaskEvent::Start;
    // A paid speed-up's price, charged when the other scene's building takes it.
    int32_t speedUpCost = 0;
};

}  // namespace Lurix
