// The Monthly mission event.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MMonthlyPanel : public MPanel {
    ENGINE_TYPE(MMonthlyPanel, MPanel)

    MMonthlyPanel() : MPanel("monthly_panel") {}
};

}  // namespace Lurix
