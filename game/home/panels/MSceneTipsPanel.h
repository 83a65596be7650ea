// The farm's overlay: one tip per building of the farm scene and the arrow to the other farm
// scene (to 10001 always from 10002; to 10002 from 10001 once task 102502 is finished).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "engine/math/Vector3.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Camera.h"
#include "game/base/MPanel.h"

namespace Lurix {

class MBuilding;
class MBuildingTipsComponent;
class MSceneChangeItem;
class MTaskDynamicData;

class MSceneTipsPanel : public MPanel {
    ENGINE_TYPE(MSceneTipsPanel, MPanel)

    MSceneTipsPanel() : MPanel("scene_info_panel") {}

    static constexpr int32_t kArrowTask = 102502;

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void Opened() override;
    void Close(bool direct = false, bool gcAssetsMemoryWhenClosed = false) override;
    // The back key has no effect while the tips are on top.
    void OnKeydownBackspace() override {}

    void AddBuildingTips(const std::shared_ptr<MBuilding>& building);
    void RemoveBuildingTips(MBuilding* building);
    std::shared_ptr<MBuildingTipsComponent> GetBuildingTips(MBuilding* building) const;
    // The arrow to that farm scene (once), placed over the scene's change point.
    void AddSceneTips(int32_t key, const engine::Vector3& rootAngle, const engine::Vector3& imgAngle,
                      const engine::Vector3& textAngle, const std::string& imgName);
    void RemoveSceneTips(int32_t key);
    std::shared_ptr<MSceneChangeItem> GetSceneTips(int32_t key) const;
    void InitSceneChangeItem();
    // Puts a marker of this panel over a world point as the camera sees it.
    void PlaceOver(engine::RectTransform* marker, const engine::Camera& camera,
                   const engine::Vector3& world) const;

  private:
    void OnTaskFinish(std::shared_ptr<MTaskDynamicData> data);
    void AddArrowTo10002();

    std::map<MBuilding*, std::shared_ptr<MBuildingTipsComponent>> _build2TipsComponentDict;
    std::map<int32_t, std::shared_ptr<MSceneChangeItem>> _sceneKey2SceneTipsDict;
    // On the task module's finishes while open.
    engine::Subscription _taskSubscription;
};

}  // namespace Lurix
