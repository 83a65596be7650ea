// The launch screen: the boot's progress, how long the launch took, the launches of this version
// counted in the key-value store, then either the first level at once (a new player) or the Play
// button. It is used once per entry and goes away after closing.
#pragma once

#include <memory>
#include <string>

#include "engine/object/Handle.h"
#include "framework/resources/VFirstLoadingPanel.h"
#include "game/shell/panels/MFirstLoadingPanelView.h"

namespace Lurix {

class MSocialLogin;
class VSceneModule;
class VUIModule;

class MFirstLoadingPanel : public VFirstLoadingPanel {
    ENGINE_TYPE(MFirstLoadingPanel, VFirstLoadingPanel)

    static constexpr float kButtonAppearSeconds = 0.25f;
    static constexpr float kConnectMaskSeconds = 20.0f;

    MFirstLoadingPanel();

    // True from the start of the process until the first design event of a launch screen.
    static inline bool isAppLaunch = true;

    // The launches of this application version whose bar reached full progress.
    int32_t completeLaunchCountValue() const;
    void setCompleteLaunchCountValue(int32_t value);
    const std::string& completeLaunchCountKey() const { return _completeLaunchCountKey; }

    MFirstLoadingPanelView* view() const { return _view.get(); }
    bool hasShowButtons() const { return _hasShowButtons; }
    bool isOpenGamePanel() const { return _isOpenGamePanel; }

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Closed() override;

    // The Play button: the click sound, then the home screen's camera intro behind the closing panel.
    void OnPlay();
    // The social button's action (the button is hidden).
    void OnConnect();

  private:
    bool inHomeScene() const;
    bool inGamingScene() const;
    // Opens the level background and the level loading panel for the first level.
    void StartFirstLevel();
    // Hides the bar and the note and pops the Play button in.
    void ShowButtons();

    std::weak_ptr<VSceneModule> _sceneModule;
    std::weak_ptr<VUIModule> _uiModule;
    std::weak_ptr<MSocialLogin> _fbModule;
    bool _hasShowButtons = false;
    engine::Handle<MFirstLoadingPanelView> _view;
    std::string _completeLaunchCountKey;
    bool _doStatistics = false;
    float _openedTime = 0;
    bool _isOpenGamePanel = false;
};

}  // namespace Lurix
