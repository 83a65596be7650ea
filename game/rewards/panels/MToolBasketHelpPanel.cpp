// The tool basket's help page.
#include "game/rewards/panels/MToolBasketHelpPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MToolBasketHelpPanel, "Lurix.MToolBasketHelpPanel")

}  // namespace Lurix
