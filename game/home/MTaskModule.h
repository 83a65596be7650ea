// The farm task chain: unlocks tasks, follows each through its building's construction, unlocks
// what follows a finished task, and carries out the player's start and completion of a task by
// moving the farm camera to its building, switching farm scene first when it lies in another.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "framework/core/VModule.h"
#include "game/base/records/HomeRecords.h"

namespace Lurix {

class MArchiveModule;
class MCropModule;
class MTaskTrack;
class MHomeLoader;
class MHomeScene;

class MTaskModule : public VModule {
    ENGINE_TYPE(MTaskModule, VModule)

    using Record = MTaskDynamicData::Ptr;

    engine::Event<Record> onTaskUnchain;
    engine::Event<Record> onTaskStart;
    engine::Event<Record> onTaskFinish;

    void Initialize() override;
    void DoDestroy() override;

    // Launch step: rebuilds the lists from the saved records and catches up with steps and
    // dependents added to the table since the last finish of each chain.
    virtual void InitAfterSheetLoadComplete();
    // Launch step: a new game unlocks the task with the smallest key.
    virtual void TryTriggerFirstTask();

    void UnchainTask(int32_t taskKey);
    // The player's start and completion, from the task rows and the farm scene's replay.
    void StartTask(int32_t taskKey);
    void FinishTask(int32_t taskKey);

    // Null while the task was never unlocked.
    Record GetTaskData(int32_t taskKey) const;
    bool IsTaskUnchain(int32_t taskKey) const;
    bool IsTaskFinish(int32_t taskKey) const;
    bool IsTaskDoing(int32_t taskKey) const;
    // The tasks that list this one among their pre-tasks, in table order.
    std::vector<int32_t> GetNextTaskKeys(int32_t taskKey) const;
    std::vector<int32_t> waitDoTaskKeys() const { return _waitDoTaskKeyList; }
    std::vector<int32_t> doingTaskKeys() const { return _doingTaskKeyList; }
    std::vector<Record> finishTaskDYData() const { return _finishedTaskDYData; }

    // The banner over the loading screen, then (0.5 s later) the switch to that farm scene; the
    // new scene replays the archive's to-do record.
    void LeaveForScene(int32_t sceneKey);

    // The object in a farm scene the camera leaves from for another scene: this prefix and the
    // other scene's key.
    static constexpr const char* kMapChangePoint = "MapChangePoint";
    static constexpr float kChangePointFocusSeconds = 0.4f;
    static constexpr float kSwitchDelaySeconds = 0.5f;

  private:
    void CacheTaskData();
    void Track(const Record& record);
    void V_onTaskStart(Record record);
    void V_onTaskFinish(Record record);
    // Both player actions: in the loaded scene the building does it after the camera arrives;
    // otherwise the action waits in the archive for the other scene to load.
    void RunOnBuilding(int32_t taskKey, TaskEvent event);
    void SwitchScene(int32_t sceneKey);

    std::vector<int32_t> _waitDoTaskKeyList;
    std::vector<int32_t> _doingTaskKeyList;
    std::vector<Record> _finishedTaskDYData;
    std::weak_ptr<MArchiveModule> _archive;
    std::weak_ptr<MCropModule> _cropModule;
    std::map<const MTaskDynamicData*, std::shared_ptr<MTaskTrack>> _local2taskTrackDict;
    // The start and finish handlers on each tracked record, dropped when it finishes.
    std::map<const MTaskDynamicData*, std::vector<engine::Subscription>> _recordSubscriptions;
    std::map<int32_t, std::vector<int32_t>> _task2NextTaskKeysDict;
    // Kept until the scene switch reports back.
    std::shared_ptr<MHomeLoader> _switchLoader;
    std::shared_ptr<MHomeScene> _switchScene;
};

}  // namespace Lurix
