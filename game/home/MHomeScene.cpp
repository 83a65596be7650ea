// The farm scene.
#include "game/home/MHomeScene.h"

#include "engine/anim/Tweens.h"
#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/home/MBuilding.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/panels/MSceneTipsPanel.h"
#include "game/home/panels/MSpeedUpPanel.h"
#include "game/home/tables/AreaSheetData.h"
#include "game/home/tables/BuildingSheetData.h"
#include "game/home/tables/TaskSheetData.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MDefine.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MHomeScene, "Lurix.MHomeScene")

void MHomeScene::DoStart() {
    MScene::DoStart();
    ReplayTodoTask();
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->OpenPanel<MSceneTipsPanel>(true, [](VPanel*) {
        // A new player goes straight into the first level; the home screen waits for its return.
        const auto archive = V::ArchiveModule<MArchiveModule>();
        if (archive && archive->nextLevel() == MDefine::origin_next_level) return;
        if (const auto panels = V::UIModule()) panels->OpenPanel<MHomePanel>();
    });
}

engine::Camera* MHomeScene::camera() const {
    if (_camera) return _camera.get();
    // Searched with disabled ones included: the level screens switch it off and back on.
    if (engine::Scene* scene = engine::ActiveScene()) {
        for (engine::SceneObject* root : scene->GetRootObjects()) {
            for (engine::Camera* each : root->GetComponentsInChildren<engine::Camera>(true)) {
                if (each->sceneObject()->tag() == "MainCamera") {
                    _camera = each;
                    return each;
                }
            }
        }
    }
    return nullptr;
}

void MHomeScene::DoFocus() {
    engine::Camera* main = camera();
    if (main == nullptr) return;
    engine::Tweens::Kill(main);
    main->setFieldOfView(kFocusFrom);
    engine::UiTweens::FieldOfView(main, kFocusTo, kFocusSeconds)->SetEase(engine::Ease::InOutSine);
}

void MHomeScene::ReplayTodoTask() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto tasks = V::Module<MTaskModule>();
    if (!archive || !tasks || !archive->TodoTask()) return;
    const TodoTaskInfo todo = *archive->TodoTask();
    archive->setTodoTask(nullptr);
    switch (todo.taskEvent) {
        case TaskEvent::Start:
            tasks->StartTask(todo.taskID);
            break;
        case TaskEvent::Complete:
            tasks->FinishTask(todo.taskID);
            break;
        case TaskEvent::Finish: {
            const auto row = V::SheetData<TaskSheetData>()->GetRowData(todo.taskID);
            const auto buildings = V::Module<MBuildingModule>();
            const auto building = row && buildings ? buildings->GetBuildingData(row->buildingID) : nullptr;
            if (building && MSpeedUpPanel::PaidSpeedUp(*building, todo.speedUpCost))
                FocusOnBuilding(row->buildingID, false);
            break;
        }
    }
}

std::shared_ptr<MBuilding> MHomeScene::GetBuilding(int32_t buildingKey) {
    if (const auto it = _buildings.find(buildingKey); it != _buildings.end()) return it->second;
    const SceneRowData* scene = sceneRowData();
    const auto building = V::SheetData<BuildingSheetData>()->GetRowData(buildingKey, true);
    const auto area = building ? V::SheetData<AreaSheetData>()->GetRowData(building->area, true) : nullptr;
    if (!scene || !area || area->sceneID != scene->key) return nullptr;
    return _buildings[buildingKey] = std::make_shared<MBuilding>(buildingKey);
}

engine::TweenPtr MHomeScene::FocusOnBuilding(int32_t buildingKey, bool forceComplete) {
    (void)buildingKey, (void)forceComplete;
    return engine::Tweens::DelayedCall(0, [] {});
}

engine::TweenPtr MHomeScene::FocusOnBuilding(const engine::Vector3& position, float seconds,
                                             bool forceComplete) {
    (void)position, (void)forceComplete;
    return engine::Tweens::DelayedCall(seconds, [] {});
}

}  // namespace Lurix
