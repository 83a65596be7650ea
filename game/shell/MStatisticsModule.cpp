// Game statistics module.
#include "game/shell/MStatisticsModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MStatisticsModule, "Lurix.MStatisticsModule")

}  // namespace Lurix
