// The pause dialog of a level.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MPausePanel : public MPanel {
    ENGINE_TYPE(MPausePanel, MPanel)

    MPausePanel() : MPanel("pause_panel") {}
};

}  // namespace Lurix
