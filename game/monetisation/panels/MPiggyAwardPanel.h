// The piggy bank's award.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MPiggyAwardPanel : public MPanel {
    ENGINE_TYPE(MPiggyAwardPanel, MPanel)

    MPiggyAwardPanel() : MPanel("piggy_award_panel") {}
};

}  // namespace Lurix
