// The confirmation to quit the game.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MExitPanel : public MPanel {
    ENGINE_TYPE(MExitPanel, MPanel)

    MExitPanel() : MPanel("exit_panel", 5000) {}
};

}  // namespace Lurix
