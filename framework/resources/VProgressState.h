// A game-machine state with a progress window, and the arguments that give the window; the
// loading panels show the trunk state's progress.
#pragma once

#include "framework/core/VGameMachine.h"

namespace Lurix {

class VProgressStateArgs : public VStateArgs {
  public:
    // Start clamped to 0..1, end to start..1.
    VProgressStateArgs(CompleteCallback complete, float progressStart, float progressEnd);

    float progressStart;
    float progressEnd;
    float progressTotal;
};

class VProgressState : public VGameState {
    ENGINE_TYPE(VProgressState, VGameState)

    explicit VProgressState(VGameMachine* machine) : VGameState(machine) {}

    bool DoEnter(const std::shared_ptr<VState>& preState,
                 const std::shared_ptr<VStateArgs>& stateArgs) override;

    // Progress of the whole bar, inside this state's window.
    virtual float progress() const { return 0; }

    float progressStart() const { return _gameStateArgs ? _gameStateArgs->progressStart : 0.0f; }
    float progressEnd() const { return _gameStateArgs ? _gameStateArgs->progressEnd : 1.0f; }
    float progressTotal() const { return _gameStateArgs ? _gameStateArgs->progressTotal : 1.0f; }

  protected:
    std::shared_ptr<VProgressStateArgs> _gameStateArgs;
};

}  // namespace Lurix
