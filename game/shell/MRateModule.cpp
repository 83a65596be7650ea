// The rating flow.
#include "game/shell/MRateModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MRateModule, "Lurix.MRateModule")

}  // namespace Lurix
