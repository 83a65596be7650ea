// The rating question.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MNewRatePanel : public MPanel {
    ENGINE_TYPE(MNewRatePanel, MPanel)

    MNewRatePanel() : MPanel("new_rate_panel") {}
};

}  // namespace Lurix
