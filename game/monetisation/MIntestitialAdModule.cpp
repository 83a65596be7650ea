// The interstitial rules of the player's segment.
#include "game/monetisation/MIntestitialAdModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MIntestitialAdModule, "Lurix.MIntestitialAdModule")

}  // namespace Lurix
