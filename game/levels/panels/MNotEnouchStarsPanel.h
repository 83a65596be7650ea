// Shown when a building needs more stars than the player has.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MNotEnouchStarsPanel : public MPanel {
    ENGINE_TYPE(MNotEnouchStarsPanel, MPanel)

    MNotEnouchStarsPanel() : MPanel("not_enough_stars_panel") {}
};

}  // namespace Lurix
