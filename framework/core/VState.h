// States of a state machine and the arguments of a state change.
#pragma once

#include <functional>
#include <memory>

#include "framework/core/VArgs.h"
#include "framework/core/VLogic.h"

namespace Lurix {

class VStateMachine;

enum class EStateLevel { Trunk = 0, Branch = 1 };

enum class EStatePhase { Empty = 0, Doing = 1, Break = 2, Complete = 3 };

// The arguments of a state change: who to tell of the outcome, and positional values.
class VStateArgs {
  public:
    using CompleteCallback = std::function<void(bool)>;
    explicit VStateArgs(CompleteCallback complete = nullptr, VArgs values = {})
        : onComplete(std::move(complete)), args(std::move(values)) {}
    virtual ~VStateArgs() = default;

    CompleteCallback onComplete;
    VArgs args;
};

class VState : public VLogic {
    ENGINE_TYPE(VState, VLogic)

    explicit VState(VStateMachine* machine) : _machine(machine) {}

    virtual EStateLevel level() const { return EStateLevel::Trunk; }
    virtual EStatePhase phase() const { return _phase; }
    virtual bool DoEnter(const std::shared_ptr<VState>& preState,
                         const std::shared_ptr<VStateArgs>& stateArgs);
    virtual bool DoMerge(const std::shared_ptr<VStateArgs>& stateArgs);
    virtual bool DoLeave(const std::shared_ptr<VState>& nextState);
    void DoDestroy() override;

    // Tells the requester the outcome through the scheduler's next update, never at once.
    void DoComplete(const std::shared_ptr<VStateArgs>& stateArgs, bool isComplete);

    VStateMachine* machine() const { return _machine; }

  protected:
    // A state ends itself by setting Complete or Break during its update.
    void SetPhase(EStatePhase phase) { _phase = phase; }
    const std::shared_ptr<VStateArgs>& stateArgs() const { return _wStateArgs; }

  private:
    VStateMachine* _machine;
    EStatePhase _phase = EStatePhase::Empty;
    std::shared_ptr<VStateArgs> _wStateArgs;
};

}  // namespace Lurix
