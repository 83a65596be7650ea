// The scene-switch screen: a turning windmill over the loading bar, which jumps straight to the
// switch's progress; it reports how long the switch took and closes once the new scene is there.
#pragma once

#include <memory>

#include "engine/object/Handle.h"
#include "framework/resources/VOtherLoadingPanel.h"
#include "game/shell/panels/OtherLoadingView.h"

namespace Lurix {

class VPanel;
class VSceneModule;

class MOtherLoadingPanel : public VOtherLoadingPanel {
    ENGINE_TYPE(MOtherLoadingPanel, VOtherLoadingPanel)

    MOtherLoadingPanel();

    float step_by_step_rate() const override { return 1.0f; }
    OtherLoadingView* view() const { return _view.get(); }

    void DoStart() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void DoLateUpdate() override;
    void Closed() override;

  private:
    std::weak_ptr<VPanel> _homePanel;
    std::weak_ptr<VSceneModule> _sceneModule;
    engine::Handle<OtherLoadingView> _view;
    float _openedTime = 0;
    bool _doStatistics = false;
};

}  // namespace Lurix
