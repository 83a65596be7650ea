// Game UI module.
#include "game/shell/MUIModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MUIModule, "Lurix.MUIModule")

}  // namespace Lurix
