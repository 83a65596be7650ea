// Shown when a building needs more stars than the player has.
#include "game/levels/panels/MNotEnouchStarsPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MNotEnouchStarsPanel, "Lurix.MNotEnouchStarsPanel")

}  // namespace Lurix
