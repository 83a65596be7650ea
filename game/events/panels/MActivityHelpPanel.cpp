// The level event's help page.
#include "game/events/panels/MActivityHelpPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MActivityHelpPanel, "Lurix.MActivityHelpPanel")

}  // namespace Lurix
