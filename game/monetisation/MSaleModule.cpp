// Sale offers with their count-downs.
#include "game/monetisation/MSaleModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSaleModule, "Lurix.MSaleModule")

}  // namespace Lurix
