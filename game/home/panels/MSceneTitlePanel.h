// The name of a farm scene on a banner that drops in from below, waits and flies out upward: over
// the first view of the farm after the launch, and over the loading screen of a switch between
// farm scenes, which it outlasts (its fixed depth keeps it above the loading screens).
#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/home/panels/SceneTitlePanelView.h"

namespace Lurix {

class MArchiveModule;

enum class SceneTitlePanelOpenType : int32_t {
    // In, then out on its own.
    FirstLoadingPanel = 0,
    // In, then out once the scene-change loading screen has closed.
    OtherLoadingPanel = 1,
};

class MSceneTitlePanel : public MPanel {
    ENGINE_TYPE(MSceneTitlePanel, MPanel)

    static constexpr float kHidden = -1000;
    static constexpr float kShown = 0;
    static constexpr float kGone = 1000;
    static constexpr float kMoveSeconds = 0.75f;
    static constexpr float kWaitSeconds = 0.5f;

    MSceneTitlePanel() : MPanel("scene_title_panel", 2000) {}

    int32_t sceneID = 0;
    SceneTitlePanelOpenType openType = SceneTitlePanelOpenType::FirstLoadingPanel;
    // Runs once the banner has left.
    std::function<void()> completeCallback;

    SceneTitlePanelView* view() const { return _view.get(); }

    void DoStart() override;
    // Arguments: the Scene row key, the open type and, optionally, the completion.
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Closed() override;
    void DoDestroy() override;

    void OnPanelStateChange(VPanel* panel, EPanelState state);

  private:
    void FlyOut(engine::Ease ease);
    void KillTween();

    engine::Handle<SceneTitlePanelView> _view;
    engine::TweenPtr _tween;
    // On the panel states while a loading screen may close over the banner.
    engine::Subscription _panelStateSubscription;
};

}  // namespace Lurix
