// The background behind a level's board.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MGameBgPanel : public MPanel {
    ENGINE_TYPE(MGameBgPanel, MPanel)

    MGameBgPanel() : MPanel("game_bg_panel") {}

    // Shows the background image (and the snow while the Christmas event runs).
    void showBackgroud();
};

}  // namespace Lurix
