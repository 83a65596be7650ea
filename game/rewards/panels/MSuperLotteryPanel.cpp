// The super lottery wheel.
#include "game/rewards/panels/MSuperLotteryPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSuperLotteryPanel, "Lurix.MSuperLotteryPanel")

}  // namespace Lurix
