// The tool basket.
#include "game/rewards/MToolBasketModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MToolBasketModule, "Lurix.MToolBasketModule")

}  // namespace Lurix
