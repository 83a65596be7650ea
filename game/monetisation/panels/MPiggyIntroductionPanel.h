// The piggy bank's help: what the bank is, in three lines; a tap anywhere returns home.
#pragma once

#include <cstdint>

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

class PiggyIntroductionPanelView;

class MPiggyIntroductionPanel : public MPanel {
    ENGINE_TYPE(MPiggyIntroductionPanel, MPanel)

    static constexpr int32_t kBlinkFrames = 70;

    MPiggyIntroductionPanel() : MPanel("piggy_introduction_panel") {}

    void DoStart() override;
    void DoUpdate() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Closed() override;
    void OnTap();

    PiggyIntroductionPanelView* view() const;
    // True when the hint's next blink shows it.
    bool fadesIn() const { return b; }

  private:
    engine::Handle<PiggyIntroductionPanelView> _view;
    // The direction of the hint's next fade.
    bool b = false;
};

}  // namespace Lurix
