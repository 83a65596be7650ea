// The thanks after a rating.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MRateThanksPanel : public MPanel {
    ENGINE_TYPE(MRateThanksPanel, MPanel)

    MRateThanksPanel() : MPanel("rate_thanks_panel") {}
};

}  // namespace Lurix
