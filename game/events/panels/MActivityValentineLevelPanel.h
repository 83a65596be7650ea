// The Valentine event's levels.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MActivityValentineLevelPanel : public MPanel {
    ENGINE_TYPE(MActivityValentineLevelPanel, MPanel)

    MActivityValentineLevelPanel() : MPanel("activity_valentine_level_panel") {}
};

}  // namespace Lurix
