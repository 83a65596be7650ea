// The tool basket.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MToolBasketPanel : public MPanel {
    ENGINE_TYPE(MToolBasketPanel, MPanel)

    MToolBasketPanel() : MPanel("tool_basket_panel") {}
};

}  // namespace Lurix
