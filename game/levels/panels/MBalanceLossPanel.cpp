// The level-lost screen.
#include "game/levels/panels/MBalanceLossPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MBalanceLossPanel, "Lurix.MBalanceLossPanel")

}  // namespace Lurix
