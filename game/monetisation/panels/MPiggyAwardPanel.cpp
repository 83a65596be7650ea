// The piggy bank's award.
#include "game/monetisation/panels/MPiggyAwardPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPiggyAwardPanel, "Lurix.MPiggyAwardPanel")

}  // namespace Lurix
