// The Monthly event's help page.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MMonthlyHelpPanel : public MPanel {
    ENGINE_TYPE(MMonthlyHelpPanel, MPanel)

    MMonthlyHelpPanel() : MPanel("monthly_help_panel") {}
};

}  // namespace Lurix
