// The screen between the home screen and a level.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MLoadingPanel : public MPanel {
    ENGINE_TYPE(MLoadingPanel, MPanel)

    MLoadingPanel() : MPanel("other_loading_panel") {}
};

}  // namespace Lurix
