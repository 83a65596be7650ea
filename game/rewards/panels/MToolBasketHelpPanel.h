// The tool basket's help page.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MToolBasketHelpPanel : public MPanel {
    ENGINE_TYPE(MToolBasketHelpPanel, MPanel)

    MToolBasketHelpPanel() : MPanel("tool_basket_help_panel") {}
};

}  // namespace Lurix
