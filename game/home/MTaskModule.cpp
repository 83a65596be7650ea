// The farm task chain.
#include "game/home/MTaskModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MTaskModule, "Lurix.MTaskModule")

}  // namespace Lurix
