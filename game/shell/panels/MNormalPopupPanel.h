// The game's message box.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MNormalPopupPanel : public MPanel {
    ENGINE_TYPE(MNormalPopupPanel, MPanel)

    MNormalPopupPanel() : MPanel("normal_popup_panel", 2000) {}
};

}  // namespace Lurix
