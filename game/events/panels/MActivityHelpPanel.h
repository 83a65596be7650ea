// The level event's help page.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MActivityHelpPanel : public MPanel {
    ENGINE_TYPE(MActivityHelpPanel, MPanel)

    MActivityHelpPanel() : MPanel("activity_help_panel") {}
};

}  // namespace Lurix
