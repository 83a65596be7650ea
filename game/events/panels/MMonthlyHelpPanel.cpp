// The Monthly event's help page.
#include "game/events/panels/MMonthlyHelpPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MMonthlyHelpPanel, "Lurix.MMonthlyHelpPanel")

}  // namespace Lurix
