// The seven-day login.
#include "game/rewards/MSevenDayLoginModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSevenDayLoginModule, "Lurix.MSevenDayLoginModule")

}  // namespace Lurix
