// The interstitial rules of the player's segment.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MIntestitialAdModule : public VModule {
    ENGINE_TYPE(MIntestitialAdModule, VModule)
};

}  // namespace Lurix
