// The background behind a level's board.
#include "game/levels/panels/MGameBgPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGameBgPanel, "Lurix.MGameBgPanel")

}  // namespace Lurix
