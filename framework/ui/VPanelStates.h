// The four states of the panel machine. Entering one sets the panel's input flags and switches
// the panel animator to the state's animation; opening and closing wait until it played once.
#pragma once

#include <string>

#include "engine/anim/Animator.h"
#include "framework/core/VState.h"

namespace Lurix {

class VPanel;
class VPanelMachine;

class VPanelState : public VState {
    ENGINE_TYPE(VPanelState, VState)

    explicit VPanelState(VPanelMachine* machine);

    VPanelMachine* vPanelMachine() const { return _vPanelMachine; }
    // The animator state this panel state plays; empty plays nothing.
    virtual std::string triggerParams() const { return {}; }

    bool DoEnter(const std::shared_ptr<VState>& preState,
                 const std::shared_ptr<VStateArgs>& stateArgs) override;
    // Entering the current state again is a success that changes nothing.
    bool DoMerge(const std::shared_ptr<VStateArgs>&) override { return true; }
    void DoDestroy() override;

  protected:
    VPanel* panel() const;
    // The panel's animator when it has a controller and is active and enabled, else null.
    engine::Animator* usableAnimator() const;
    // Opening and closing: true once the state's animation played through once, or at once when
    // there is nothing to wait for (no usable animator, or no such animation in its controller).
    bool AnimationDone();

    engine::AnimatorStateInfo _currentStateInfo;

  private:
    VPanelMachine* _vPanelMachine;
};

class VPanelClosedState : public VPanelState {
    ENGINE_TYPE(VPanelClosedState, VPanelState)
    using VPanelState::VPanelState;
    std::string triggerParams() const override;
    bool DoEnter(const std::shared_ptr<VState>& preState,
                 const std::shared_ptr<VStateArgs>& stateArgs) override;
};

class VPanelOpeningState : public VPanelState {
    ENGINE_TYPE(VPanelOpeningState, VPanelState)
    using VPanelState::VPanelState;
    std::string triggerParams() const override;
    void DoUpdate() override;
};

class VPanelOpenedState : public VPanelState {
    ENGINE_TYPE(VPanelOpenedState, VPanelState)
    using VPanelState::VPanelState;
    std::string triggerParams() const override;
    bool DoEnter(const std::shared_ptr<VState>& preState,
                 const std::shared_ptr<VStateArgs>& stateArgs) override;
};

class VPanelClosingState : public VPanelState {
    ENGINE_TYPE(VPanelClosingState, VPanelState)
    using VPanelState::VPanelState;
    std::string triggerParams() const override;
    void DoUpdate() override;
};

}  // namespace Lurix
