// The result of an event level.
#include "game/events/panels/MActivityWinFailPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MActivityWinFailPanel, "Lurix.MActivityWinFailPanel")

}  // namespace Lurix
