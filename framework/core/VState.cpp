// State entry, leave and completion.
#include "framework/core/VState.h"

#include "framework/core/V.h"
#include "framework/core/VCallBackModule.h"

namespace Lurix {

// Tracks one state's phase from entry to leave and reports the outcome to whoever asked for the
// state. Entry stores the arguments, and leaving takes the callback from them: it gets true if the
// phase was Complete, false if it was Doing or Break. Delivery goes through the callback module.
ENGINE_TYPE_DEFINE(VState, "Lurix.VState")

bool VState::DoEnter(const std::shared_ptr<VState>&, const std::shared_ptr<VStateArgs>& stateArgs) {
    // A destroyed state has no machine, so it refuses entry here just like one already running.
    if (_machine == nullptr || _phase == EStatePhase::Doing) {
        DoComplete(stateArgs, false);
        return false;
    }
    _phase = EStatePhase::Doing;
    _wStateArgs = stateArgs;
    return true;
}

bool VState::DoMerge(const std::shared_ptr<VStateArgs>&) {
    return false;
}

bool VState::DoLeave(const std::shared_ptr<VState>&) {
    if (_phase == EStatePhase::Empty) return false;
    const EStatePhase was = _phase;
    _phase = EStatePhase::Empty;
    DoComplete(_wStateArgs, was == EStatePhase::Complete);
    return true;
}

void VState::DoDestroy() {
    _machine = nullptr;
    _phase = EStatePhase::Empty;
    VLogic::DoDestroy();
}

void VState::DoComplete(const std::shared_ptr<VStateArgs>& stateArgs, bool isComplete) {
    if (!stateArgs || !stateArgs->onComplete) return;
    const auto callbacks = V::CallBackModule();
    if (!callbacks) return;  // the entry is being torn down: nothing is delivered any more
    // Copied into the closure, so delivery does not depend on the arguments object living on.
    auto complete = stateArgs->onComplete;
    callbacks->AddCallBack(0, [complete, isComplete](const VArgs&) { complete(isComplete); });
}

}  // namespace Lurix
