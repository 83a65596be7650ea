// The in-play panel of a level.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MGamingPanel : public MPanel {
    ENGINE_TYPE(MGamingPanel, MPanel)

    MGamingPanel() : MPanel("gaming_panel") {}
};

}  // namespace Lurix
