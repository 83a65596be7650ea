// The base of the loading panels: a full-screen panel at a fixed depth above every dynamic one
// that follows the progress of whatever progress state is the game machine's trunk state, so one
// bar can show several states in a row as one continuous load.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/object/Handle.h"
#include "framework/resources/VBaseLoadingPanelView.h"
#include "framework/ui/VPanel.h"

namespace Lurix {

class VProgressState;

class VBaseLoadingPanel : public VPanel {
    ENGINE_TYPE(VBaseLoadingPanel, VPanel)

    static constexpr int32_t kDepth = 1000;

    explicit VBaseLoadingPanel(std::string templatePath);

    // The progress shown, 0..1.
    float showRate() const { return _currentRate; }
    // The progress to reach, as the trunk state last reported it.
    float targetRate() const { return _targetRate; }
    VBaseLoadingPanelView* myView() const { return _myView.get(); }
    VProgressState* currentGameState() const { return _currentGameState.lock().get(); }

    // The largest rise of the shown progress per frame.
    virtual float step_by_step_rate() const { return 0.01f; }

    // A load in progress is never closed by a close-all.
    bool keepOpenOnCloseAll() const override { return true; }

    void Open(bool direct = false, const VArgs& args = {}) override;
    void DoStart() override;
    void DoUpdate() override;

    // The percentage text for a bar value ("57%" for 0.57).
    static std::string PercentText(float barValue);
    // The shown progress in whole percent, halves to the even one.
    static float WholePercent(float rate);

  protected:
    // Frees the engine's assets nothing references; once per fill of the bar.
    virtual void FreeUnusedAssets();

  private:
    engine::Handle<VBaseLoadingPanelView> _myView;
    float _targetRate = 0;
    float _currentRate = 0;
    std::weak_ptr<VProgressState> _currentGameState;
};

}  // namespace Lurix
