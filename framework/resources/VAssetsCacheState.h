// Fills the bundle cache from the install package or the content server in batches.
// Registered by the game machine; its caching work comes with the bundle cache.
#pragma once

#include "framework/resources/VProgressState.h"

namespace Lurix {

class VAssetsCacheState : public VProgressState {
    ENGINE_TYPE(VAssetsCacheState, VProgressState)

    explicit VAssetsCacheState(VGameMachine* machine) : VProgressState(machine) {}
};

}  // namespace Lurix
