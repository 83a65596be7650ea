// The level-progress rewards.
#include "game/rewards/panels/MLevelRewardPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLevelRewardPanel, "Lurix.MLevelRewardPanel")

}  // namespace Lurix
