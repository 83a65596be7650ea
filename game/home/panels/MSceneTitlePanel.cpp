// The title of a farm area as it comes into view.
#include "game/home/panels/MSceneTitlePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSceneTitlePanel, "Lurix.MSceneTitlePanel")

}  // namespace Lurix
