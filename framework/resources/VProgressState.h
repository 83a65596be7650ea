// A game-machine state with a progress window; the loading panels show the trunk state's progress.
#pragma once

#include "framework/core/VGameMachine.h"

namespace Lurix {

class VProgressState : public VGameState {
    ENGINE_TYPE(VProgressState, VGameState)

    explicit VProgressState(VGameMachine* machine) : VGameState(machine) {}
    // Progress of the whole bar, inside this state's window.
    virtual float progress() const { return _progress; }

protected:
    float _progress = 0;
};

}  // namespace Lurix
