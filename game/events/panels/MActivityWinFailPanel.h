// The result of an event level.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MActivityWinFailPanel : public MPanel {
    ENGINE_TYPE(MActivityWinFailPanel, MPanel)

    MActivityWinFailPanel() : MPanel("activity_win_fail_panel") {}
};

}  // namespace Lurix
