// The confirmation to quit the game, shown for the back key on the first loading screen and the
// home screen: quit ends the application, continue, close and the back key return.
#pragma once

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"

namespace Lurix {

class ExitView;

class MExitPanel : public MPanel {
    ENGINE_TYPE(MExitPanel, MPanel)

    // Text keys of the title, the question and the two buttons.
    static constexpr int32_t kTitleText = 102004;
    static constexpr int32_t kContentText = 102001;
    static constexpr int32_t kContinueText = 102003;
    static constexpr int32_t kQuitText = 102002;

    MExitPanel() : MPanel("exit_panel", 5000) {}

    void DoStart() override;
    void DoUpdate() override;

    void OnClickClose();
    // Quits at once; the entry's shut-down saves.
    void OnClickQuit();

  private:
    // A handle: the view goes with the panel's instance, and a rebuilt instance is wired anew.
    engine::Handle<ExitView> _myView;
};

}  // namespace Lurix
