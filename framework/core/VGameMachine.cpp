// Game machine states.
#include "framework/core/VGameMachine.h"

#include "framework/resources/VAssetsCacheState.h"
#include "framework/resources/VLoadingState.h"

namespace Lurix {

// Registers the bundle caching and loading states with this machine as their owner, so that VEntry
// can later enter them by type.
ENGINE_TYPE_DEFINE(VGameMachine, "Lurix.VGameMachine")
ENGINE_TYPE_DEFINE(VGameState, "Lurix.VGameState")

void VGameMachine::Initialize() {
    RegistState(std::make_shared<VAssetsCacheState>(this));
    RegistState(std::make_shared<VLoadingState>(this));
}

}  // namespace Lurix
