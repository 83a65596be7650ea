// The list of the farm's products.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MProductsListPanel : public MPanel {
    ENGINE_TYPE(MProductsListPanel, MPanel)

    MProductsListPanel() : MPanel("products_list_panel") {}
};

}  // namespace Lurix
