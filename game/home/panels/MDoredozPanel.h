// The harvest panel.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MDoredozPanel : public MPanel {
    ENGINE_TYPE(MDoredozPanel, MPanel)

    MDoredozPanel() : MPanel("doredoz_panel") {}
};

}  // namespace Lurix
