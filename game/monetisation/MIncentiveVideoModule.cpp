// Rewarded-video module.
#include "game/monetisation/MIncentiveVideoModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MIncentiveVideoModule, "Lurix.MIncentiveVideoModule")

}  // namespace Lurix
