// The lottery wheel.
#include "game/rewards/panels/MLotteryPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLotteryPanel, "Lurix.MLotteryPanel")

}  // namespace Lurix
