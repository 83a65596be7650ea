// Crops on their shared growth cycle.
#include "game/home/MCropModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MCropModule, "Lurix.MCropModule")

}  // namespace Lurix
