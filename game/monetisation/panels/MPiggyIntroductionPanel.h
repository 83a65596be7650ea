// The piggy bank's introduction.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MPiggyIntroductionPanel : public MPanel {
    ENGINE_TYPE(MPiggyIntroductionPanel, MPanel)

    MPiggyIntroductionPanel() : MPanel("piggy_introduction_panel") {}
};

}  // namespace Lurix
