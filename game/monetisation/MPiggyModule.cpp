// The piggy bank.
#include "game/monetisation/MPiggyModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPiggyModule, "Lurix.MPiggyModule")

}  // namespace Lurix
