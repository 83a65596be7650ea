// The farm's task list.
#include "game/home/panels/MTaskPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MTaskPanel, "Lurix.MTaskPanel")

}  // namespace Lurix
