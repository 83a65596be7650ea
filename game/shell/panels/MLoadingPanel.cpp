// The screen between the home screen and a level.
#include "game/shell/panels/MLoadingPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLoadingPanel, "Lurix.MLoadingPanel")

}  // namespace Lurix
