// The offer to finish a crop or building at once.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MSpeedUpPanel : public MPanel {
    ENGINE_TYPE(MSpeedUpPanel, MPanel)

    MSpeedUpPanel() : MPanel("speed_up_panel") {}
};

}  // namespace Lurix
