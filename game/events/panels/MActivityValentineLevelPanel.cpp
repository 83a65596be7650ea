// The Valentine event's levels.
#include "game/events/panels/MActivityValentineLevelPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MActivityValentineLevelPanel, "Lurix.MActivityValentineLevelPanel")

}  // namespace Lurix
