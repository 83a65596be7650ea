// The piggy bank's introduction.
#include "game/monetisation/panels/MPiggyIntroductionPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPiggyIntroductionPanel, "Lurix.MPiggyIntroductionPanel")

}  // namespace Lurix
