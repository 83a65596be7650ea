// The level entry dialog.
#include "game/levels/panels/MGameEntryPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGameEntryPanel, "Lurix.MGameEntryPanel")

}  // namespace Lurix
