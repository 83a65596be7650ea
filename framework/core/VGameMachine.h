// The entry's game state machine (bundle caching and loading) and the base of its states.
#pragma once

#include "framework/core/VStateMachine.h"

namespace Lurix {

class VGameMachine : public VStateMachine {
    ENGINE_TYPE(VGameMachine, VStateMachine)

    // Registers the caching state, then the loading state.
    void Initialize() override;
};

class VGameState : public VState {
    ENGINE_TYPE(VGameState, VState)

    explicit VGameState(VGameMachine* machine) : VState(machine) {}
    // The owner as a game machine; null when another kind of machine owns the state.
    VGameMachine* gameMachine() const { return dynamic_cast<VGameMachine*>(machine()); }
};

}  // namespace Lurix
