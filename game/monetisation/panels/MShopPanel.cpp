// The shop.
#include "game/monetisation/panels/MShopPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MShopPanel, "Lurix.MShopPanel")

}  // namespace Lurix
