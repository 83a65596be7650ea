// Scene-object machines and their states.
#include "framework/resources/VSceneObjectMachine.h"

#include "engine/time/Time.h"
#include "framework/resources/VSceneObjectState.h"

namespace Lurix {

// Passes animation progress from the machine to its active states and lets a state end itself
// after a time limit. Entering or merging a state stamps the clock; each update compares the
// elapsed time with the limit and asks the machine to leave a completed state.
ENGINE_TYPE_DEFINE(VSceneObjectMachine, "Lurix.VSceneObjectMachine")
ENGINE_TYPE_DEFINE(VSceneObjectState, "Lurix.VSceneObjectState")

void VSceneObjectMachine::OnAnimatorNormalizedUpdate(bool isInTransition, int layer,
                                                     const engine::AnimatorStateInfo& info) {
    // The cast gives null both for no trunk state and for one of another kind, so either is passed
    // over.
    if (auto* trunk = dynamic_cast<VSceneObjectState*>(trunkState().get())) {
        trunk->OnAnimatorNormalizedUpdate(isInTransition, layer, info);
    }
    for (const auto& branch : branchStates()) {
        if (auto* state = dynamic_cast<VSceneObjectState*>(branch.get())) {
            state->OnAnimatorNormalizedUpdate(isInTransition, layer, info);
        }
    }
}

VSceneObjectMachine* VSceneObjectState::sceneObjectMachine() const {
    return dynamic_cast<VSceneObjectMachine*>(machine());
}

bool VSceneObjectState::DoEnter(const std::shared_ptr<VState>& preState,
                                const std::shared_ptr<VStateArgs>& stateArgs) {
    // A state under any other kind of machine refuses entry and completes as failed, before the
    // base entry runs.
    if (!sceneObjectMachine()) {
        DoComplete(stateArgs, false);
        return false;
    }
    if (!VState::DoEnter(preState, stateArgs)) return false;
    _enterDT = engine::Time::timeAsDouble();
    return true;
}

bool VSceneObjectState::DoMerge(const std::shared_ptr<VStateArgs>& stateArgs) {
    if (!VState::DoMerge(stateArgs)) return false;
    // An accepted merge restarts the limit: with 500 ms, a merge at 10.0 s moves the end to just
    // after 10.5 s.
    _enterDT = engine::Time::timeAsDouble();
    return true;
}

void VSceneObjectState::DoUpdate() {
    VLogic::DoUpdate();
    // Asked anew on each update, so an override may change the limit while the state runs.
    const int32_t limit = _exitMillSecond();
    if (limit != -1 && (engine::Time::timeAsDouble() - _enterDT) * 1000.0 > limit)
        SetPhase(EStatePhase::Complete);
    // Also leaves when something other than the limit set the phase to Complete.
    if (phase() == EStatePhase::Complete && machine()) machine()->Leave(GetType());
}

}  // namespace Lurix
