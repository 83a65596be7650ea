// Runs a batch loader under the game machine. Registered by the game machine; its loading
// work comes with the loaders.
#pragma once

#include "framework/resources/VProgressState.h"

namespace Lurix {

class VLoadingState : public VProgressState {
    ENGINE_TYPE(VLoadingState, VProgressState)

    explicit VLoadingState(VGameMachine* machine) : VProgressState(machine) {}
};

}  // namespace Lurix
