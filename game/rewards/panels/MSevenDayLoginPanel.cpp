// The seven-day login rewards.
#include "game/rewards/panels/MSevenDayLoginPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSevenDayLoginPanel, "Lurix.MSevenDayLoginPanel")

}  // namespace Lurix
