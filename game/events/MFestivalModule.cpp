// Festival event module.
#include "game/events/MFestivalModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MFestivalModule, "Lurix.MFestivalModule")

}  // namespace Lurix
