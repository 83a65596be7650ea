// The level-lost screen.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MBalanceLossPanel : public MPanel {
    ENGINE_TYPE(MBalanceLossPanel, MPanel)

    MBalanceLossPanel() : MPanel("balance_loss_panel") {}
};

}  // namespace Lurix
