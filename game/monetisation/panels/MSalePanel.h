// A timed sale.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MSalePanel : public MPanel {
    ENGINE_TYPE(MSalePanel, MPanel)

    MSalePanel() : MPanel("sale_panel") {}
};

}  // namespace Lurix
