// The super lottery.
#include "game/rewards/MSuperLotteryModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSuperLotteryModule, "Lurix.MSuperLotteryModule")

}  // namespace Lurix
