// The offer of another board for the level.
#include "game/levels/panels/MChangeLayoutPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MChangeLayoutPanel, "Lurix.MChangeLayoutPanel")

}  // namespace Lurix
