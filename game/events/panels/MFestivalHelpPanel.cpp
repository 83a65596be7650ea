// The Festival event's help page.
#include "game/events/panels/MFestivalHelpPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MFestivalHelpPanel, "Lurix.MFestivalHelpPanel")

}  // namespace Lurix
