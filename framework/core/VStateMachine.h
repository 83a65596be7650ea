// A module whose registered logics are states: one trunk state at a time plus branch states.
// Changes are announced to listeners at the start of the machine's next update.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/VModule.h"
#include "framework/core/VState.h"

namespace Lurix {

// Holds at most one trunk state and any number of branch states, looked up in the module's own
// registry. Enter and Leave change them at once, while onEnterState and onLeaveState fire from
// DoUpdate, so listeners hear of a change after it has happened. Entering a state also puts it on
// the drive list, and leaving takes it off.
class VStateMachine : public VModule {
    ENGINE_TYPE(VStateMachine, VModule)

    engine::Event<const engine::TypeInfo*> onEnterState;
    engine::Event<const engine::TypeInfo*> onLeaveState;

    virtual bool Enter(const engine::TypeInfo& targetType,
                       const std::shared_ptr<VStateArgs>& stateArgs = nullptr);
    template <class T>
    bool Enter(const std::shared_ptr<VStateArgs>& stateArgs = nullptr) {
        return Enter(T::StaticType(), stateArgs);
    }
    virtual bool Leave(const engine::TypeInfo& targetType);
    template <class T>
    bool Leave() {
        return Leave(T::StaticType());
    }

    // Passing true lets a derived state replace the registered state it derives from.
    bool RegistState(const std::shared_ptr<VState>& state) { return AddLogic(state, true); }
    std::shared_ptr<VState> GetState(const engine::TypeInfo& type) const;
    template <class T>
    std::shared_ptr<T> GetState() const {
        return std::dynamic_pointer_cast<T>(GetState(T::StaticType()));
    }
    template <class T>
    bool isInState() const {
        return IsInState(T::StaticType());
    }
    bool IsInState(const engine::TypeInfo& type) const;

    const std::shared_ptr<VState>& trunkState() const { return _trunkState; }
    // The live list: entering or leaving a branch changes it, so a loop that does either needs a
    // copy.
    const std::vector<std::shared_ptr<VState>>& branchStates() const { return _branchStates; }

    void DoUpdate() override;
    void DoDestroy() override;

  protected:
    // Called by the update while there is no trunk state.
    virtual void WhileThunkStateIsNull() {}

  private:
    bool FailEnter(const std::shared_ptr<VStateArgs>& stateArgs);
    void Announce(const engine::TypeInfo* type, bool entered);
    bool EnterTrunk(const std::shared_ptr<VState>& state, const std::shared_ptr<VStateArgs>& stateArgs);
    bool EnterBranch(const std::shared_ptr<VState>& state, const std::shared_ptr<VStateArgs>& stateArgs);

    // Waiting notices, oldest first; each type belongs with the mark at the same index.
    std::vector<const engine::TypeInfo*> _changeStateList;
    // True for an entry, false for a leave.
    std::vector<bool> _stateMarkList;
    std::shared_ptr<VState> _trunkState;
    std::vector<std::shared_ptr<VState>> _branchStates;
};

}  // namespace Lurix
