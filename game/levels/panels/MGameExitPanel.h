// The confirmation to leave a level.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MGameExitPanel : public MPanel {
    ENGINE_TYPE(MGameExitPanel, MPanel)

    MGameExitPanel() : MPanel("game_exit_panel") {}
};

}  // namespace Lurix
