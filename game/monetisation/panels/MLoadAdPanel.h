// Shown while an advertisement loads.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MLoadAdPanel : public MPanel {
    ENGINE_TYPE(MLoadAdPanel, MPanel)

    MLoadAdPanel() : MPanel("load_ad_panel") {}
};

}  // namespace Lurix
