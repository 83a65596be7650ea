// The level-won screen.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MBalanceWinPanel : public MPanel {
    ENGINE_TYPE(MBalanceWinPanel, MPanel)

    MBalanceWinPanel() : MPanel("balance_win_panel") {}
};

}  // namespace Lurix
