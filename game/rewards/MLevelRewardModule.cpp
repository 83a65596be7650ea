// Level rewards opened with keys.
#include "game/rewards/MLevelRewardModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLevelRewardModule, "Lurix.MLevelRewardModule")

}  // namespace Lurix
