// The tool basket.
#include "game/rewards/panels/MToolBasketPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MToolBasketPanel, "Lurix.MToolBasketPanel")

}  // namespace Lurix
