// The tutorial's pointer and text over the other panels.
#include "game/guide/panels/MGuidePanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGuidePanel, "Lurix.MGuidePanel")

}  // namespace Lurix
