// The pause dialog of a level.
#include "game/levels/panels/MPausePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPausePanel, "Lurix.MPausePanel")

}  // namespace Lurix
