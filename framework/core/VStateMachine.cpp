// Trunk and branch state changes, their deferred announcements and completions.
#include "framework/core/VStateMachine.h"

#include <algorithm>

#include "framework/core/V.h"
#include "framework/core/VCallBackModule.h"

namespace Lurix {

// Changes between registered states and queues notices of the changes. Entering picks the trunk or
// branch path by the state's level, makes the old trunk state or a branch entered again leave
// first, then puts the new state on the drive list. States stay registered after leaving and can
// be entered again. Each update sends the queued notices, ends states that have finished, then
// drives the rest.
ENGINE_TYPE_DEFINE(VStateMachine, "Lurix.VStateMachine")

std::shared_ptr<VState> VStateMachine::GetState(const engine::TypeInfo& type) const {
    return std::dynamic_pointer_cast<VState>(GetLogic(type));
}

// Resolves the type to one registered type, exact match first, then the earliest deriving one, and
// compares the current states with that type alone.
bool VStateMachine::IsInState(const engine::TypeInfo& type) const {
    const engine::TypeInfo* target = nullptr;
    const auto& types = logicTypeList();
    if (std::find(types.begin(), types.end(), &type) != types.end()) {
        target = &type;
    } else {
        for (const engine::TypeInfo* registered : types) {
            if (registered->IsSubclassOf(type)) {
                target = registered;
                break;
            }
        }
    }
    if (target == nullptr) return false;
    if (_trunkState && &_trunkState->GetType() == target) return true;
    return std::any_of(_branchStates.begin(), _branchStates.end(),
                       [target](const auto& s) { return &s->GetType() == target; });
}

void VStateMachine::Announce(const engine::TypeInfo* type, bool entered) {
    _changeStateList.push_back(type);
    _stateMarkList.push_back(entered);
}

bool VStateMachine::FailEnter(const std::shared_ptr<VStateArgs>& stateArgs) {
    if (stateArgs && stateArgs->onComplete) {
        if (const auto callbacks = V::CallBackModule()) {
            auto complete = stateArgs->onComplete;
            callbacks->AddCallBack(0, [complete](const VArgs&) { complete(false); });
        }
    }
    return false;
}

bool VStateMachine::Enter(const engine::TypeInfo& targetType, const std::shared_ptr<VStateArgs>& stateArgs) {
    const auto state = GetState(targetType);
    if (!state) {
        V::LogWarning("进入一个未注册的状态!");
        return FailEnter(stateArgs);
    }
    const bool entered =
        state->level() == EStateLevel::Trunk ? EnterTrunk(state, stateArgs) : EnterBranch(state, stateArgs);
    return entered;
}

bool VStateMachine::EnterTrunk(const std::shared_ptr<VState>& state,
                               const std::shared_ptr<VStateArgs>& stateArgs) {
    const auto pre = _trunkState;
    // A merge keeps the running state in place: no leave, no notice and no new drive entry. If the
    // merge is declined, the state has to leave and is entered afresh.
    if (state == pre && state->DoMerge(stateArgs)) return true;
    if (pre) {
        if (!pre->DoLeave(state)) return FailEnter(stateArgs);
        _trunkState.reset();
        RemoveFromDirveList({pre}, false, false);
        Announce(&pre->GetType(), false);
    }
    // No FailEnter here, because VState::DoEnter reports its own refusal and a second report would
    // call the requester twice. Any previous state has already left, so after a refusal the
    // machine has no trunk state.
    if (!state->DoEnter(pre, stateArgs)) return false;
    _trunkState = state;
    AddToDirveList(state);
    Announce(&state->GetType(), true);
    return true;
}

bool VStateMachine::EnterBranch(const std::shared_ptr<VState>& state,
                                const std::shared_ptr<VStateArgs>& stateArgs) {
    const auto it = std::find(_branchStates.begin(), _branchStates.end(), state);
    if (it != _branchStates.end()) {
        if (state->DoMerge(stateArgs)) return true;
        if (!state->DoLeave(nullptr)) return FailEnter(stateArgs);
        RemoveFromDirveList({state}, false, false);
        _branchStates.erase(std::find(_branchStates.begin(), _branchStates.end(), state));
    }
    if (!state->DoEnter(nullptr, stateArgs)) return false;
    _branchStates.push_back(state);
    AddToDirveList(state);
    Announce(&state->GetType(), true);
    return true;
}

// Ends at most one state: the trunk state is tried first if it matches, else the first matching
// branch that agrees to leave. Listeners get the requested type, not the state's own.
bool VStateMachine::Leave(const engine::TypeInfo& targetType) {
    if (_trunkState && _trunkState->GetType().Is(targetType)) {
        const auto state = _trunkState;
        if (!state->DoLeave(nullptr)) return false;
        Announce(&targetType, false);
        RemoveFromDirveList({state}, false, false);
        _trunkState.reset();
        return true;
    }
    for (auto it = _branchStates.begin(); it != _branchStates.end(); ++it) {
        const auto state = *it;
        if (!state->GetType().Is(targetType)) continue;
        if (!state->DoLeave(nullptr)) continue;
        Announce(&targetType, false);
        RemoveFromDirveList({state}, false, false);
        _branchStates.erase(std::find(_branchStates.begin(), _branchStates.end(), state));
        return true;
    }
    return false;
}

void VStateMachine::DoUpdate() {
    // Subscribers may change states meanwhile; those changes queue behind and are announced here too.
    while (!_changeStateList.empty()) {
        const engine::TypeInfo* type = _changeStateList.front();
        const bool entered = _stateMarkList.front();
        // Popped from both lists before the call, as a subscriber may add to them.
        _changeStateList.erase(_changeStateList.begin());
        _stateMarkList.erase(_stateMarkList.begin());
        if (entered) {
            onEnterState.Invoke(type);
        } else {
            onLeaveState.Invoke(type);
        }
    }
    if (_trunkState) {
        const EStatePhase phase = _trunkState->phase();
        // The queue is already drained, so this leave is announced at the next update.
        if (phase == EStatePhase::Complete || phase == EStatePhase::Break) Leave(_trunkState->GetType());
    }
    // Walks a copy, because Leave erases from _branchStates.
    const auto branches = _branchStates;
    for (const auto& state : branches) {
        if (state->phase() != EStatePhase::Doing) Leave(state->GetType());
    }
    // Runs before the drive pass, so a state entered here can be updated in the same frame.
    if (!_trunkState) WhileThunkStateIsNull();
    VModule::DoUpdate();
}

void VStateMachine::DoDestroy() {
    if (const auto trunk = _trunkState) {
        // Cleared first, so calls back into the machine during the leave find no trunk state.
        _trunkState.reset();
        // Leave comes before destroy: VState::DoDestroy sets the phase to Empty, after which
        // DoLeave would return without reporting to the requester.
        trunk->DoLeave(nullptr);
        if (!trunk->isDestroyed()) trunk->DoDestroy();
    }
    const auto branches = std::move(_branchStates);
    _branchStates.clear();
    for (const auto& state : branches) {
        state->DoLeave(nullptr);
        if (!state->isDestroyed()) state->DoDestroy();
    }
    onEnterState.Clear();
    onLeaveState.Clear();
    VModule::DoDestroy();
}

}  // namespace Lurix
