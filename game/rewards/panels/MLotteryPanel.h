// The lottery wheel.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MLotteryPanel : public MPanel {
    ENGINE_TYPE(MLotteryPanel, MPanel)

    MLotteryPanel() : MPanel("lottery_panel") {}

    // The wheel is turning.
    bool IsMoving = false;
};

}  // namespace Lurix
