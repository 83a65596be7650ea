// The seven-day login rewards.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MSevenDayLoginPanel : public MPanel {
    ENGINE_TYPE(MSevenDayLoginPanel, MPanel)

    MSevenDayLoginPanel() : MPanel("seven_day_login_panel") {}
};

}  // namespace Lurix
