// The Monthly mission event.
#include "game/events/MMonthlyModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MMonthlyModule, "Lurix.MMonthlyModule")

}  // namespace Lurix
