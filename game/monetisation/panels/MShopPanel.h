// The shop.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MShopPanel : public MPanel {
    ENGINE_TYPE(MShopPanel, MPanel)

    MShopPanel() : MPanel("shop_panel") {}
};

}  // namespace Lurix
