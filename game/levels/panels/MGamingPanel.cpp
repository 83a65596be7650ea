// The in-play panel of a level.
#include "game/levels/panels/MGamingPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGamingPanel, "Lurix.MGamingPanel")

}  // namespace Lurix
