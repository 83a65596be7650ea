// Shown while an advertisement loads.
#include "game/monetisation/panels/MLoadAdPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MLoadAdPanel, "Lurix.MLoadAdPanel")

}  // namespace Lurix
