// The offer to finish a crop or building at once.
#include "game/home/panels/MSpeedUpPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSpeedUpPanel, "Lurix.MSpeedUpPanel")

}  // namespace Lurix
