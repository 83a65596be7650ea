// Farm buildings built and evolved with stars.
#include "game/home/MBuildingModule.h"

#include <algorithm>
#include <string>

#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/home/tables/AreaSheetData.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/home/tables/TaskSheetData.h"

namespace Lurix {

// Keeps the farm's building records in step with the task chain and sums up their income bonus.
// Start-up walks the archive's records, repairs them against their tasks, then hooks those that
// can still grow and counts the bonus of the complete ones. A hooked record calls the relays as it
// is requested, started, sped up and finished, and these raise the module's events; completion
// also adds to the sums that the getters read. The archive is held weakly, so without it the
// methods find no store and do nothing.
ENGINE_TYPE_DEFINE(MBuildingModule, "Lurix.MBuildingModule")

void MBuildingModule::Initialize() {
    VModule::Initialize();
    _archive = V::ArchiveModule<MArchiveModule>();
}

void MBuildingModule::DoDestroy() {
    // The records outlive this module in the archive: they must not call it any more.
    if (MAllBuildingDynamicData* store = Store()) {
        for (const auto& record : store->dynamicDataList) {
            if (record) UnhookRelays(record);
        }
    }
    VModule::DoDestroy();
}

MAllBuildingDynamicData* MBuildingModule::Store() const {
    const auto archive = _archive.lock();
    return archive ? &archive->buildingData : nullptr;
}

void MBuildingModule::UnchainBuilding(int32_t buildingKey) {
    MAllBuildingDynamicData* store = Store();
    if (!store || store->HasData(buildingKey)) return;
    const auto record = std::make_shared<MBuildingDynamicData>(buildingKey);
    // Hooked before the event goes out, so that a build requested by a subscriber already reaches
    // onBuildRequest.
    HookRelays(record);
    store->dynamicBuildingList.push_back(record);
    store->AddData(record);
    onBuildingUnchain(record);
}

MBuildingModule::Record MBuildingModule::GetBuildingData(int32_t buildingKey) const {
    MAllBuildingDynamicData* store = Store();
    return store ? store->GetData(buildingKey) : nullptr;
}

float MBuildingModule::GetAreaAddation(int32_t sceneKey, int32_t areaKey) const {
    const auto scene = _scene2Area2AddationDict.find(sceneKey);
    if (scene == _scene2Area2AddationDict.end()) return 0;
    const auto area = scene->second.find(areaKey);
    return area == scene->second.end() ? 0 : area->second;
}

float MBuildingModule::GetSceneAddation(int32_t sceneKey) const {
    const auto scene = _scene2Area2AddationDict.find(sceneKey);
    if (scene == _scene2Area2AddationDict.end()) return 0;
    float sum = 0;
    for (const auto& [area, value] : scene->second) sum += value;
    return sum;
}

void MBuildingModule::HookRelays(const Record& record) {
    record->SetModule(this);
}

void MBuildingModule::UnhookRelays(const Record& record) {
    // A record that has since been hooked to another module keeps that hook.
    if (record->module() == this) record->SetModule(nullptr);
}

void MBuildingModule::AddAddition(const Record& record) {
    const auto& row = record->row();
    if (!row) return;
    // A building whose area has no row counts under scene 0, where no crop pays.
    const auto area = V::SheetData<AreaSheetData>()->GetRowData(row->area);
    // Adds to the sum, so a building must be counted once only: two in one area with 0.5 and 0.25
    // give 0.75.
    _scene2Area2AddationDict[area ? area->sceneID : 0][row->area] += row->addition;
}

void MBuildingModule::RelayComplete(Record record) {
    // Counted first, so the subscribers already see the bonus.
    AddAddition(record);
    onBuildComplete(record);
}

std::string MBuildingModule::RepairMessage(int32_t buildingKey, int32_t level, int32_t expected) {
    return "根据任务同步建筑等级,buildKey=" + std::to_string(buildingKey) +
           ",当前等级=" + std::to_string(level) + ",应该等级=" + std::to_string(expected);
}

// The index of the first unfinished task is the level the building must have: with three tasks and
// only the first finished, that is level 1. Expects the tasks sorted by key and each with a row,
// as InitAfterSheetLoadComplete hands them over.
void MBuildingModule::RepairAgainstTasks(const Record& record,
                                         const std::vector<MTaskDynamicData::Ptr>& tasks) {
    for (size_t i = 0; i < tasks.size(); ++i) {
        const auto& task = tasks[i];
        const int32_t expected = static_cast<int32_t>(i);
        if (task->isFinished()) {
            // With all tasks finished the level must equal their number, which is known only on
            // reaching the last one.
            if (i + 1 == tasks.size() && record->level() != static_cast<int32_t>(tasks.size())) {
                V::LogError(
                    RepairMessage(record->key(), record->level(), static_cast<int32_t>(tasks.size())));
                record->setLevel(static_cast<int32_t>(tasks.size()));
            }
            continue;
        }
        // A task being done needs a running construction, one not yet started needs a request;
        // both need the expected level.
        const bool sound = task->isDoing() ? record->inBuild() && record->level() == expected
                                           : record->triggerTaskKey() != 0 && record->level() == expected;
        if (!sound) {
            V::LogError(RepairMessage(record->key(), record->level(), expected));
            const auto& row = task->row();
            // Reset first: RequestBuild ignores a record that is still in construction, and
            // RestartBuild needs the duration that RequestBuild stores.
            record->ResetToLevel(expected);
            record->RequestBuild(task->key(), static_cast<float>(row->times), row->star);
            // The stars of a construction that was already started were taken then.
            if (task->isDoing()) record->RestartBuild();
        }
        return;
    }
}

void MBuildingModule::InitAfterSheetLoadComplete() {
    // Emptied first, so a second run does not count the bonuses twice.
    _scene2Area2AddationDict.clear();
    const auto archive = _archive.lock();
    MAllBuildingDynamicData* store = Store();
    if (!archive || !store) return;

    std::map<int32_t, std::vector<MTaskDynamicData::Ptr>> tasksByBuilding;
    for (const auto& task : archive->taskData.dynamicDataList) {
        if (!task || !task->row()) continue;
        tasksByBuilding[task->row()->buildingID].push_back(task);
    }
    for (auto& [building, tasks] : tasksByBuilding) {
        // Key order is level order: a task's position in this list becomes the expected level.
        std::stable_sort(tasks.begin(), tasks.end(),
                         [](const auto& a, const auto& b) { return a->key() < b->key(); });
    }

    // Indexed first, so an older archive's list is taken over before the walk.
    store->dict();
    for (const auto& record : store->dynamicDataList) {
        // Only the indexed copy of a key is live; a building without its row is left alone.
        if (!record || store->GetData(record->key()) != record || !record->row()) continue;
        // Comes before the test below, because the repair can change the level that the test
        // reads.
        if (const auto found = tasksByBuilding.find(record->key()); found != tasksByBuilding.end())
            RepairAgainstTasks(record, found->second);
        // A building on its last level starts no construction, so it needs no relays and will not
        // pass through RelayComplete; its bonus is counted here instead. With maxLevel 4 that is
        // level 3.
        if (record->level() + 1 < record->row()->maxLevel) {
            HookRelays(record);
        } else {
            AddAddition(record);
        }
    }
}

}  // namespace Lurix
