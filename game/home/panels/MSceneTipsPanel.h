// The information page of a farm area.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MSceneTipsPanel : public MPanel {
    ENGINE_TYPE(MSceneTipsPanel, MPanel)

    MSceneTipsPanel() : MPanel("scene_info_panel") {}

    // The back key has no effect while the tips are on top.
    void OnKeydownBackspace() override {}
};

}  // namespace Lurix
