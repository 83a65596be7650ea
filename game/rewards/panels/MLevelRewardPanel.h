// The level-progress rewards.
#pragma once

#include "game/shell/MPanel.h"

namespace Lurix {

class MLevelRewardPanel : public MPanel {
    ENGINE_TYPE(MLevelRewardPanel, MPanel)

    MLevelRewardPanel() : MPanel("level_reward_panel") {}
};

}  // namespace Lurix
