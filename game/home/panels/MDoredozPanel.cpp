// The harvest panel.
#include "game/home/panels/MDoredozPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MDoredozPanel, "Lurix.MDoredozPanel")

}  // namespace Lurix
