// A new crop or building became available.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MProductUnlockedPanel : public MPanel {
    ENGINE_TYPE(MProductUnlockedPanel, MPanel)

    MProductUnlockedPanel() : MPanel("product_unlocked_panel") {}
};

}  // namespace Lurix
