// The confirmation to leave a level.
#include "game/levels/panels/MGameExitPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGameExitPanel, "Lurix.MGameExitPanel")

}  // namespace Lurix
