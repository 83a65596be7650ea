// The lottery wheel.
#include "game/rewards/MLotteryModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLotteryModule, "Lurix.MLotteryModule")

}  // namespace Lurix
