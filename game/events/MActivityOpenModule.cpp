// The schedule service of the timed features.
#include "game/events/MActivityOpenModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MActivityOpenModule, "Lurix.MActivityOpenModule")

}  // namespace Lurix
