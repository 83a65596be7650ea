// The Christmas and Valentine level event.
#include "game/events/MActivityModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MActivityModule, "Lurix.MActivityModule")

}  // namespace Lurix
