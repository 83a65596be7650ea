// The offer of another board for the level.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MChangeLayoutPanel : public MPanel {
    ENGINE_TYPE(MChangeLayoutPanel, MPanel)

    MChangeLayoutPanel() : MPanel("change_layout_panel") {}
};

}  // namespace Lurix
