// The marker over one farm building: build it for stars, watch its construction count down (a
// tap opens the speed-up), collect it once finished. It follows the building on the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/ui/Button.h"
#include "game/base/MPoolUIComponent.h"
#include "game/base/records/HomeRecords.h"
#include "game/home/MEvolutionCtrl.h"

namespace Lurix {

class MBuilding;
class MHomeScene;
class SceneTipComponentView;

class MBuildingTipsComponent : public MPoolUIComponent {
    ENGINE_TYPE(MBuildingTipsComponent, MPoolUIComponent)

    static constexpr const char* kTemplateName = "scene_tips_component";
    // Above the building's foot, in world units.
    static constexpr float kHeight = 3;

    MBuildingTipsComponent(const std::shared_ptr<MBuilding>& building, engine::SceneObject* parent);

    void OnClickBuild();
    void OnClickDoingButton();
    void OnClickComplete();
    void Change2BuildAble();
    void Change2InBuild();
    void Change2WaitClickFinish();
    void UpdateInBuild();
    // The coin price shown in the in-build node for that many seconds left: what the speed-up
    // charges for it.
    static int32_t CoinPrice(int32_t secondsLeft);

    SceneTipComponentView* tipView() const { return _view; }

    void DoUpdate() override;
    void DoLateUpdate() override;
    void DoDestroy() override;

  private:
    using Callback = std::function<void(engine::Button*)>;
    void ChangeButtonState(engine::Button* target, bool enable, Callback callback);
    void OnBuildingStateChange(MBuilding* building, EEvolutionFlow flow);
    void OnBuildRequest(MBuildingDynamicData::Ptr record);
    void OnBuildSpeedUp(MBuildingDynamicData::Ptr record);
    bool Mine(const MBuildingDynamicData::Ptr& record) const;
    // The follow-up of a hide runs only while the tip is alive and shown.
    bool StillShown() const;

    std::weak_ptr<MBuilding> _building;
    // On the building's stages and the building module's requests and speed-ups, for the tips' life.
    std::vector<engine::Subscription> _subscriptions;
    SceneTipComponentView* _view = nullptr;
    std::weak_ptr<MHomeScene> _homeScene;
    MBuildingDynamicData::Ptr _buildingData;
    int32_t _buildingKey = 0;
};

}  // namespace Lurix
