// The information page of a farm area.
#include "game/home/panels/MSceneTipsPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSceneTipsPanel, "Lurix.MSceneTipsPanel")

}  // namespace Lurix
