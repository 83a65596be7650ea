// The farm's overlay.
#include "game/home/panels/MSceneTipsPanel.h"

#include "engine/ui/Screen.h"
#include "framework/core/V.h"
#include "game/base/MUIModule.h"
#include "game/home/MBuilding.h"
#include "game/home/MHomeScene.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/MBuildingTipsComponent.h"
#include "game/home/panels/MGatherCoinComponent.h"
#include "game/home/panels/MSceneChangeItem.h"

namespace Lurix {

// Keeps two dictionaries of overlay components, building tips by building pointer and arrows by
// destination scene key, and also hands each stored component to the panel's drive list. An add is
// ignored when its key is already present, and a remove erases the entry before it takes the
// component off the drive list. Opened subscribes to finished tasks and then places the arrow that
// the current scene calls for; the arrow task can still add one later, until Close ends the
// subscription.
ENGINE_TYPE_DEFINE(MSceneTipsPanel, "Lurix.MSceneTipsPanel")

std::vector<std::string> MSceneTipsPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // The harvest coins fly over the home panel from the farm this panel lies over.
    for (const char* name : {MBuildingTipsComponent::kTemplateName, MSceneChangeItem::kTemplateName,
                             MGatherCoinComponent::kTemplateName}) {
        list.push_back(MUIModule::GetUIAssetShortPath(name, EUIAsset::Component));
    }
    return list;
}

void MSceneTipsPanel::Opened() {
    MPanel::Opened();
    // A subscription that is still active is kept, so a repeated Opened does not bind the handler
    // again.
    if (const auto tasks = V::Module<MTaskModule>(); tasks && !_taskSubscription.active()) {
        _taskSubscription =
            engine::Subscription(tasks, tasks->onTaskFinish,
                                 engine::Event<std::shared_ptr<MTaskDynamicData>>::Handler::Bind(
                                     this, &MSceneTipsPanel::OnTaskFinish));
    }
    // Covers a task that finished before the opening, since the event reports only the finishes
    // that come after subscribing.
    InitSceneChangeItem();
}

void MSceneTipsPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // Ended before the base close, so that a finish arriving during the closing adds no arrow.
    _taskSubscription.Reset();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MSceneTipsPanel::AddArrowTo10002() {
    AddSceneTips(10002, {0, 0, 0}, {0, 0, 0}, {-45, 0, 45}, "img_scene_arrow_1");
}

void MSceneTipsPanel::InitSceneChangeItem() {
    MHomeScene* scene = MScene::Current<MHomeScene>();
    const SceneRowData* row = scene ? scene->sceneRowData() : nullptr;
    if (row == nullptr) return;
    if (row->key == 10002) {
        AddSceneTips(10001, {0, 0, 175}, {0, 0, 180}, {-45, 0, 45}, "img_scene_arrow_2");
    } else if (row->key == 10001) {
        const auto tasks = V::Module<MTaskModule>();
        if (!tasks) return;
        for (const auto& record : tasks->finishTaskDYData()) {
            if (record && record->key() == kArrowTask) {
                AddArrowTo10002();
                return;
            }
        }
    }
}

void MSceneTipsPanel::OnTaskFinish(std::shared_ptr<MTaskDynamicData> data) {
    // Only where the arrow has its change point: the farm scene it leads away from.
    MHomeScene* scene = MScene::Current<MHomeScene>();
    const SceneRowData* row = scene ? scene->sceneRowData() : nullptr;
    // If InitSceneChangeItem has already placed the arrow, AddSceneTips drops the repeat.
    if (data && data->key() == kArrowTask && row != nullptr && row->key == 10001) AddArrowTo10002();
}

void MSceneTipsPanel::AddSceneTips(int32_t key, const engine::Vector3& rootAngle,
                                   const engine::Vector3& imgAngle, const engine::Vector3& textAngle,
                                   const std::string& imgName) {
    // The key names the scene the arrow leads to, not the current one: in scene 10002 the arrow is
    // stored under 10001.
    if (_sceneKey2SceneTipsDict.count(key) != 0 || sceneobject() == nullptr) return;
    auto item =
        std::make_shared<MSceneChangeItem>(sceneobject(), key, rootAngle, imgAngle, textAngle, imgName);
    // Without its change point the arrow has nowhere to stand: none is shown.
    if (item->targetObject() == nullptr) {
        // The item is in neither the dictionary nor the drive list yet, so it has to be destroyed
        // here. The key stays free and a later call can try again.
        item->DoDestroy();
        return;
    }
    _sceneKey2SceneTipsDict[key] = item;
    AddToDirveList(item);
}

void MSceneTipsPanel::RemoveSceneTips(int32_t key) {
    const auto it = _sceneKey2SceneTipsDict.find(key);
    if (it == _sceneKey2SceneTipsDict.end()) return;
    // This copy keeps the item alive once the dictionary has dropped its own reference.
    const auto item = it->second;
    _sceneKey2SceneTipsDict.erase(it);
    // When the drive list reports that it removed nothing, the destruction falls to this method.
    if (!RemoveFromDirveList({item})) item->DoDestroy();
}

std::shared_ptr<MSceneChangeItem> MSceneTipsPanel::GetSceneTips(int32_t key) const {
    const auto it = _sceneKey2SceneTipsDict.find(key);
    return it != _sceneKey2SceneTipsDict.end() ? it->second : nullptr;
}

void MSceneTipsPanel::AddBuildingTips(const std::shared_ptr<MBuilding>& building) {
    // The raw pointer serves only as a key, while the tip gets the shared one. The entry has to be
    // removed before the building goes, or a new building at the same address would count as
    // already having a tip.
    if (!building || _build2TipsComponentDict.count(building.get()) != 0 || sceneobject() == nullptr) return;
    auto tip = std::make_shared<MBuildingTipsComponent>(building, sceneobject());
    _build2TipsComponentDict[building.get()] = tip;
    AddToDirveList(tip);
}

void MSceneTipsPanel::RemoveBuildingTips(MBuilding* building) {
    const auto it = _build2TipsComponentDict.find(building);
    if (it == _build2TipsComponentDict.end()) return;
    const auto tip = it->second;
    _build2TipsComponentDict.erase(it);
    if (!RemoveFromDirveList({tip})) tip->DoDestroy();
}

void MSceneTipsPanel::PlaceOver(engine::RectTransform* marker, const engine::Camera& camera,
                                const engine::Vector3& world) const {
    if (marker == nullptr) return;
    const engine::Vector3 v = camera.WorldToViewportPoint(world);
    // The viewport fraction times the screen size gives pixels, and the scale turns these into
    // panel units: x 0.5 on a width of 1080 with a scale of 2 becomes 270. A scale of zero or less
    // counts as 1, which avoids the division by zero.
    const float unit = uiScale() > 0 ? uiScale() : 1.0f;
    marker->setAnchoredPosition(engine::Vector2(v.x * static_cast<float>(engine::Screen::width()) / unit,
                                                v.y * static_cast<float>(engine::Screen::height()) / unit));
}

std::shared_ptr<MBuildingTipsComponent> MSceneTipsPanel::GetBuildingTips(MBuilding* building) const {
    const auto it = _build2TipsComponentDict.find(building);
    return it != _build2TipsComponentDict.end() ? it->second : nullptr;
}

}  // namespace Lurix
