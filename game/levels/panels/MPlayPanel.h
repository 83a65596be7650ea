// The board of a level.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MPlayPanel : public MPanel {
    ENGINE_TYPE(MPlayPanel, MPanel)

    MPlayPanel() : MPanel("mplay_panel") {}
};

}  // namespace Lurix
