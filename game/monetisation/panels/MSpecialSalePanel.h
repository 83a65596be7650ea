// A special sale.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MSpecialSalePanel : public MPanel {
    ENGINE_TYPE(MSpecialSalePanel, MPanel)

    MSpecialSalePanel() : MPanel("special_sale_panel") {}
};

}  // namespace Lurix
