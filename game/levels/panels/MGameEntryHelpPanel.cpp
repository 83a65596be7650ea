// The help page of the level entry dialog.
#include "game/levels/panels/MGameEntryHelpPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGameEntryHelpPanel, "Lurix.MGameEntryHelpPanel")

}  // namespace Lurix
