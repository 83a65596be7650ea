// A new crop or building became available.
#include "game/home/panels/MProductUnlockedPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MProductUnlockedPanel, "Lurix.MProductUnlockedPanel")

}  // namespace Lurix
