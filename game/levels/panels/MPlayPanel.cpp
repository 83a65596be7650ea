// The board of a level.
#include "game/levels/panels/MPlayPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPlayPanel, "Lurix.MPlayPanel")

}  // namespace Lurix
