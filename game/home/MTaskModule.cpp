// The farm task chain.
#include "game/home/MTaskModule.h"

#include <algorithm>
#include <string>

#include "engine/anim/Tweens.h"
#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/tables/SceneSheetData.h"
#include "game/home/MBuilding.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MCropModule.h"
#include "game/home/MHomeLoader.h"
#include "game/home/MHomeScene.h"
#include "game/home/MTaskTrack.h"
#include "game/home/panels/MSceneTitlePanel.h"
#include "game/home/tables/AreaSheetData.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/home/tables/TaskSheetData.h"

namespace Lurix {

// Runs the farm's task chain: it sorts saved records into waiting, doing and finished lists,
// unlocks tasks as others finish, and carries start and finish requests to buildings. The records
// drive the lists, since Track binds their events to V_onTaskStart and V_onTaskFinish; a finish
// then unlocks further tasks through UnchainTask, which tracks each new record in turn. Initialize
// must run first, as it sets the archive reference that the other steps lock. A request for a
// building in another scene is saved as a to-do before the scene changes.
ENGINE_TYPE_DEFINE(MTaskModule, "Lurix.MTaskModule")

namespace {

using Handler = engine::Delegate<void(MTaskDynamicData::Ptr)>;

// The title banner's way of opening over a loading screen.

bool Contains(const std::vector<int32_t>& list, int32_t key) {
    return std::find(list.begin(), list.end(), key) != list.end();
}

void Erase(std::vector<int32_t>& list, int32_t key) {
    list.erase(std::remove(list.begin(), list.end(), key), list.end());
}

}  // namespace

void MTaskModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
    _cropModule = V::Module<MCropModule>();
}

void MTaskModule::DoDestroy() {
    // The records outlive this module in the archive: they must not call it any more.
    _recordSubscriptions.clear();
    _local2taskTrackDict.clear();
    _switchLoader.reset();
    _switchScene.reset();
    VModule::DoDestroy();
}

// Inverts the table's prerequisite lists: a row 5 that needs 3 and 4 is filed under both 3 and 4.
// The early return keeps a second call from filing each dependent twice.
void MTaskModule::CacheTaskData() {
    if (!_task2NextTaskKeysDict.empty()) return;
    for (const auto& row : V::SheetData<TaskSheetData>()->rows()) {
        if (!row) continue;
        for (const int32_t pre : row->preTaskIDS) _task2NextTaskKeysDict[pre].push_back(row->key);
    }
}

// Clearing the held subscriptions first means that tracking a record again replaces its handlers,
// so one event doesn't run them twice.
void MTaskModule::Track(const Record& record) {
    auto& held = _recordSubscriptions[record.get()];
    held.clear();
    held.emplace_back(record, record->onTaskDoing, Handler::Bind(this, &MTaskModule::V_onTaskStart));
    held.emplace_back(record, record->onTaskDone, Handler::Bind(this, &MTaskModule::V_onTaskFinish));
    auto track = std::make_shared<MTaskTrack>(record);
    _local2taskTrackDict[record.get()] = track;
    AddToDirveList(track);
}

// The dependency cache comes first because the replayed finishes below look up their dependents in
// it.
void MTaskModule::InitAfterSheetLoadComplete() {
    CacheTaskData();
    const auto archive = _archive.lock();
    if (!archive) return;

    // Collected first and acted on after the loop, because replaying a finish can add records to
    // the archive whose list is being walked. A record that the archive doesn't return for its own
    // key is skipped, so a duplicate key isn't listed twice.
    std::vector<Record> unfinished;
    std::vector<int32_t> chainOrder;
    std::map<int32_t, std::vector<Record>> finishedByChain;
    for (const auto& record : archive->taskData.dynamicDataList) {
        // A task the table no longer has stays saved but out of every list.
        if (!record || archive->taskData.GetData(record->key()) != record || !record->row()) continue;
        if (record->isDoing()) {
            _doingTaskKeyList.push_back(record->key());
            unfinished.push_back(record);
        } else if (!record->isFinished()) {
            _waitDoTaskKeyList.push_back(record->key());
            unfinished.push_back(record);
        } else {
            _finishedTaskDYData.push_back(record);
            const int32_t chain = TaskRowData::ChainOf(record->key());
            if (finishedByChain.count(chain) == 0) chainOrder.push_back(chain);
            finishedByChain[chain].push_back(record);
        }
    }
    for (const auto& record : unfinished) Track(record);
    // The last finish of each chain is run again: it unlocks what the table gained since.
    for (const int32_t chain : chainOrder) {
        const auto& finished = finishedByChain[chain];
        // With 7 and 8 finished in one chain, only 8 is run again. It has no track, so
        // V_onTaskFinish unlocks what follows without raising onTaskFinish a second time.
        const auto last = std::max_element(finished.begin(), finished.end(),
                                           [](const auto& a, const auto& b) { return a->key() < b->key(); });
        V_onTaskFinish(*last);
    }
}

// Acts only while all three lists are empty, so it has to follow the loading of saved records;
// otherwise a player with progress would look like a new one.
void MTaskModule::TryTriggerFirstTask() {
    if (!_waitDoTaskKeyList.empty() || !_doingTaskKeyList.empty() || !_finishedTaskDYData.empty()) return;
    const auto& rows = V::SheetData<TaskSheetData>()->rows();
    const auto first = std::min_element(rows.begin(), rows.end(), [](const auto& a, const auto& b) {
        // Null rows sort behind real ones, so the result is null only when the table holds no real
        // row.
        if (!a || !b) return static_cast<bool>(a);
        return a->key < b->key;
    });
    if (first != rows.end() && *first) UnchainTask((*first)->key);
}

// Does nothing for a task that already has a record, which lets V_onTaskFinish call it repeatedly
// for the same dependent.
void MTaskModule::UnchainTask(int32_t taskKey) {
    const auto archive = _archive.lock();
    if (!archive || archive->taskData.HasData(taskKey)) return;
    const auto row = V::SheetData<TaskSheetData>()->GetRowData(taskKey);
    if (!row) return;
    const auto record = std::make_shared<MTaskDynamicData>(taskKey);
    archive->taskData.AddData(record);
    // The key is listed and the record tracked before anyone is told, so a listener that starts
    // the task at once finds V_onTaskStart bound and its key ready to leave the waiting list.
    _waitDoTaskKeyList.push_back(taskKey);
    Track(record);
    onTaskUnchain(record);

    if (row->buildingID == 0) return;
    // A building the table lacks gets no record: nothing could build it.
    if (!V::SheetData<BuildingSheetData>()->GetRowData(row->buildingID)) return;
    const auto buildings = V::Module<MBuildingModule>();
    if (!buildings) return;
    // The building's data is fetched again after unlocking, since it may not have existed before;
    // the build request carries the task's key, time and star.
    if (!buildings->GetBuildingData(row->buildingID)) buildings->UnchainBuilding(row->buildingID);
    if (const auto building = buildings->GetBuildingData(row->buildingID))
        building->RequestBuild(taskKey, static_cast<float>(row->times), row->star);
}

void MTaskModule::V_onTaskStart(Record record) {
    Erase(_waitDoTaskKeyList, record->key());
    _doingTaskKeyList.push_back(record->key());
    onTaskStart(record);
}

// Reached both from a record's onTaskDone and from the replay at loading, so each step has to
// tolerate a task that was finished long ago.
void MTaskModule::V_onTaskFinish(Record record) {
    const int32_t key = record->key();
    Erase(_doingTaskKeyList, key);
    if (std::find(_finishedTaskDYData.begin(), _finishedTaskDYData.end(), record) ==
        _finishedTaskDYData.end())
        _finishedTaskDYData.push_back(record);
    // Only a record that was unfinished when tracked has an entry here, which is what limits
    // onTaskFinish to fresh finishes.
    if (const auto it = _local2taskTrackDict.find(record.get()); it != _local2taskTrackDict.end()) {
        // Copied out because erasing the entry invalidates the iterator and drops the map's
        // reference, while the removal below still needs the track.
        const auto track = it->second;
        _local2taskTrackDict.erase(it);
        RemoveFromDirveList({track});
        // A finished task needs no handlers; its record is never started again.
        _recordSubscriptions.erase(record.get());
        onTaskFinish(record);
    }

    const auto tasks = V::SheetData<TaskSheetData>();
    // The task with the next number is unlocked on its own account, without consulting its
    // prerequisites; the loop below handles tasks that name this one.
    if (tasks->GetRowData(key + 1, true) && !IsTaskUnchain(key + 1)) UnchainTask(key + 1);

    for (const int32_t dependent : GetNextTaskKeys(key)) {
        const auto row = tasks->GetRowData(dependent);
        if (!row) continue;
        // If task 9 needs 4 and 6, finishing 6 unlocks it only when 4 is finished too; otherwise
        // the later finish of 4 does.
        const bool free = std::all_of(row->preTaskIDS.begin(), row->preTaskIDS.end(),
                                      [&](int32_t pre) { return pre == key || IsTaskFinish(pre); });
        if (!free) continue;
        UnchainTask(dependent);
        // A dependent takes over the drawn state when this finish was already shown. This also
        // reaches one that had a record before, as UnchainTask leaves that untouched.
        if (record->uiFinishedDraw()) {
            if (const auto unlocked = GetTaskData(dependent)) unlocked->MarkUnchainedUIDraw();
        }
    }

    const auto& row = record->row();
    if (row && row->cropID != 0) {
        if (const auto crops = _cropModule.lock()) {
            if (!crops->IsCropUnchained(row->cropID)) crops->UnchainCrop(row->cropID);
        }
    }
}

MTaskModule::Record MTaskModule::GetTaskData(int32_t taskKey) const {
    const auto archive = _archive.lock();
    return archive ? archive->taskData.GetData(taskKey) : nullptr;
}

// Finished tasks count as well, because their records stay in the archive.
bool MTaskModule::IsTaskUnchain(int32_t taskKey) const {
    return Contains(_waitDoTaskKeyList, taskKey) || Contains(_doingTaskKeyList, taskKey) ||
           GetTaskData(taskKey) != nullptr;
}

bool MTaskModule::IsTaskFinish(int32_t taskKey) const {
    const auto record = GetTaskData(taskKey);
    return record && record->isFinished();
}

bool MTaskModule::IsTaskDoing(int32_t taskKey) const {
    return Contains(_doingTaskKeyList, taskKey);
}

std::vector<int32_t> MTaskModule::GetNextTaskKeys(int32_t taskKey) const {
    const auto it = _task2NextTaskKeysDict.find(taskKey);
    return it == _task2NextTaskKeysDict.end() ? std::vector<int32_t>{} : it->second;
}

void MTaskModule::StartTask(int32_t taskKey) {
    RunOnBuilding(taskKey, TaskEvent::Start);
}

void MTaskModule::FinishTask(int32_t taskKey) {
    RunOnBuilding(taskKey, TaskEvent::Complete);
}

// A finish request needs a task that is being done, while a start request is refused only for a
// finished one. Both end quietly without a building or a current farm scene.
void MTaskModule::RunOnBuilding(int32_t taskKey, TaskEvent event) {
    const auto record = GetTaskData(taskKey);
    if (!record || record->isFinished()) return;
    if (event == TaskEvent::Complete && !record->isDoing()) return;
    const auto& row = record->row();
    if (!row || row->buildingID == 0) return;
    MHomeScene* scene = MScene::Current<MHomeScene>();
    if (!scene) return;

    const int32_t buildingKey = row->buildingID;
    // The glide may complete after the module or the building is gone, so the callback holds weak
    // references and checks both before acting.
    const auto self = std::weak_ptr<VLogic>(shared_from_this());
    if (const auto building = scene->GetBuilding(buildingKey)) {
        const std::weak_ptr<MBuilding> target = building;
        const auto focus = scene->FocusOnBuilding(buildingKey, true);
        const auto act = [self, target, event] {
            const auto module = self.lock();
            const auto object = target.lock();
            if (!module || module->isDestroyed() || !object) return;
            if (event == TaskEvent::Start) {
                object->Build();
            } else {
                object->ManualFinish();
            }
        };
        // Without a tween there is no completion to wait for, so the action runs at once.
        if (focus) {
            focus->OnComplete(act);
        } else {
            act();
        }
        return;
    }

    const auto buildingRow = V::SheetData<BuildingSheetData>()->GetRowData(buildingKey);
    const auto area = buildingRow ? V::SheetData<AreaSheetData>()->GetRowData(buildingRow->area) : nullptr;
    if (!area) return;
    const int32_t sceneKey = area->sceneID;
    // The building lies elsewhere, so the view glides to the change point named after the target
    // scene's key. If no such object exists, no to-do is saved and the scene stays.
    engine::SceneObject* point = engine::SceneObject::Find(kMapChangePoint + std::to_string(sceneKey));
    if (!point) return;
    const auto focus = scene->FocusOnBuilding(point->transform()->position(), kChangePointFocusSeconds, true);
    const auto leave = [self, taskKey, event, sceneKey] {
        const auto module = std::dynamic_pointer_cast<MTaskModule>(self.lock());
        if (!module || module->isDestroyed()) return;
        // The to-do has to be stored before leaving, since the destination farm scene reads it
        // from the archive to carry out the action there.
        if (const auto archive = module->_archive.lock())
            archive->setTodoTask(std::make_shared<TodoTaskInfo>(taskKey, event));
        module->LeaveForScene(sceneKey);
    };
    if (focus) {
        focus->OnComplete(leave);
    } else {
        leave();
    }
}

// Opens the title banner first and switches after a delay; the delayed call checks that the module
// still exists.
void MTaskModule::LeaveForScene(int32_t sceneKey) {
    if (const auto ui = V::UIModule())
        ui->OpenPanel<MSceneTitlePanel>(true, nullptr,
                                        VArgs{sceneKey, SceneTitlePanelOpenType::OtherLoadingPanel});
    const auto self = std::weak_ptr<VLogic>(shared_from_this());
    engine::Tweens::DelayedCall(
        kSwitchDelaySeconds,
        [self, sceneKey] {
            const auto again = std::dynamic_pointer_cast<MTaskModule>(self.lock());
            if (again && !again->isDestroyed()) again->SwitchScene(sceneKey);
        },
        true);
}

void MTaskModule::SwitchScene(int32_t sceneKey) {
    const auto row = V::SheetData<SceneSheetData>()->GetRowData(sceneKey);
    if (!row) return;
    // Both are kept as members, so they stay referenced until the next switch replaces them or
    // DoDestroy releases them.
    _switchLoader = std::make_shared<MHomeLoader>(row.get());
    _switchScene = std::make_shared<MHomeScene>(_switchLoader, row.get());
    // The callback takes the archive alone, weakly, so it can record the new main scene even if
    // this module is destroyed during loading.
    const std::weak_ptr<MArchiveModule> archive = _archive;
    V::Loading2Scene(_switchLoader, _switchScene, [archive, sceneKey](bool) {
        if (const auto a = archive.lock()) a->setPreviousMainScene(sceneKey);
    });
}

}  // namespace Lurix
