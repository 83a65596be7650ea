// The confirmation to quit the game.
#include "game/shell/panels/MExitPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MExitPanel, "Lurix.MExitPanel")

}  // namespace Lurix
