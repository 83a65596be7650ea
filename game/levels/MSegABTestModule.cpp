// Draws the player's A/B team from the Abtest rows.
#include "game/levels/MSegABTestModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSegABTestModule, "Lurix.MSegABTestModule")

}  // namespace Lurix
