// The Monthly mission event.
#include "game/events/panels/MMonthlyPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MMonthlyPanel, "Lurix.MMonthlyPanel")

}  // namespace Lurix
