// The super lottery wheel.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MSuperLotteryPanel : public MPanel {
    ENGINE_TYPE(MSuperLotteryPanel, MPanel)

    MSuperLotteryPanel() : MPanel("super_lottery_panel") {}

    // The wheel is turning.
    bool isMoving = false;
};

}  // namespace Lurix
