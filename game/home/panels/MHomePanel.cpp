// The home screen.
#include "game/home/panels/MHomePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MHomePanel, "Lurix.MHomePanel")

}  // namespace Lurix
