// The game's message box.
#include "game/shell/panels/MNormalPopupPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MNormalPopupPanel, "Lurix.MNormalPopupPanel")

}  // namespace Lurix
