// The home screen.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MHomePanel : public MPanel {
    ENGINE_TYPE(MHomePanel, MPanel)

    MHomePanel() : MPanel("home_panel") {}
};

}  // namespace Lurix
