// The title of a farm area as it comes into view.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MSceneTitlePanel : public MPanel {
    ENGINE_TYPE(MSceneTitlePanel, MPanel)

    MSceneTitlePanel() : MPanel("scene_title_panel", 2000) {}
};

}  // namespace Lurix
