// Feature unlocks by level or task.
#include "game/shell/MOpenModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MOpenModule, "Lurix.MOpenModule")

}  // namespace Lurix
