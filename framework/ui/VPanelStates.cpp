// Panel states: input flags, animator switches and the waits of opening and closing.
#include "framework/ui/VPanelStates.h"

#include "engine/object/SceneObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/core/VDefine.h"
#include "framework/ui/VPanel.h"
#include "framework/ui/VPanelMachine.h"

namespace Lurix {

// Carries a panel's input flags and animator through its four states. The shared entry sets both
// flags, then switches to the animation named by triggerParams; the closed and opened states run
// it first and afterwards change one flag each. Opening and closing test AnimationDone in their
// updates and move the machine on to opened or closed, so a panel without a usable animator still
// gets through both.
ENGINE_TYPE_DEFINE(VPanelState, "Lurix.VPanelState")
ENGINE_TYPE_DEFINE(VPanelClosedState, "Lurix.VPanelClosedState")
ENGINE_TYPE_DEFINE(VPanelOpeningState, "Lurix.VPanelOpeningState")
ENGINE_TYPE_DEFINE(VPanelOpenedState, "Lurix.VPanelOpenedState")
ENGINE_TYPE_DEFINE(VPanelClosingState, "Lurix.VPanelClosingState")

VPanelState::VPanelState(VPanelMachine* machine) : VState(machine), _vPanelMachine(machine) {}

VPanel* VPanelState::panel() const {
    // Null once DoDestroy has dropped the machine, which is why the callers test the result.
    return _vPanelMachine ? _vPanelMachine->panel() : nullptr;
}

engine::Animator* VPanelState::usableAnimator() const {
    VPanel* owner = panel();
    engine::Animator* animator = owner ? owner->animator() : nullptr;
    if (animator == nullptr || !animator->controller() || !animator->isActiveAndEnabled()) return nullptr;
    return animator;
}

bool VPanelState::DoEnter(const std::shared_ptr<VState>& preState,
                          const std::shared_ptr<VStateArgs>& stateArgs) {
    if (!VState::DoEnter(preState, stateArgs)) return false;
    VPanel* owner = panel();
    if (owner == nullptr) return true;
    if (engine::CanvasGroup* group = owner->canvasGroup()) {
        // Until a derived state changes this, the panel's controls don't respond but it still
        // catches raycasts, so clicks during a transition don't fall through to what is behind.
        group->setInteractable(false);
        group->setBlocksRaycasts(true);
    }
    engine::Animator* animator = usableAnimator();
    const std::string trigger = triggerParams();
    // The flags are already set here, so entry succeeds even when there is nothing to play.
    if (animator == nullptr || trigger.empty() || !animator->HasState(0, trigger)) return true;
    // An animator already in this state keeps its progress instead of starting over.
    if (animator->currentStateName() != trigger) animator->CrossFade(trigger, 0, 0);
    return true;
}

void VPanelState::DoDestroy() {
    _vPanelMachine = nullptr;
    VState::DoDestroy();
}

bool VPanelState::AnimationDone() {
    engine::Animator* animator = usableAnimator();
    const std::string trigger = triggerParams();
    // A controller without this animation would leave the wait with no end: move on as if there
    // were no animator at all.
    if (animator == nullptr || !animator->HasState(0, trigger)) return true;
    _currentStateInfo = animator->GetCurrentStateInfo(0);
    // The name is tested too because the animator may still report the previous animation: a
    // closed one at time 1.2 must not end the opening. For the right animation, 0.6 keeps waiting
    // and 1.0 ends the wait.
    return _currentStateInfo.IsName(trigger) && _currentStateInfo.normalizedTime >= 1;
}

std::string VPanelClosedState::triggerParams() const {
    return std::string(VDefine::Closed);
}

bool VPanelClosedState::DoEnter(const std::shared_ptr<VState>& preState,
                                const std::shared_ptr<VStateArgs>& stateArgs) {
    if (!VPanelState::DoEnter(preState, stateArgs)) return false;
    if (VPanel* owner = panel()) {
        // Reverses the blocking set by the base entry, so this has to come after it.
        if (engine::CanvasGroup* group = owner->canvasGroup()) group->setBlocksRaycasts(false);
        if (engine::SceneObject* instance = owner->sceneobject()) instance->SetAsFirstSibling();
    }
    return true;
}

std::string VPanelOpeningState::triggerParams() const {
    return std::string(VDefine::Opening);
}

void VPanelOpeningState::DoUpdate() {
    VState::DoUpdate();
    // The base update runs first, and the animation counts only once the phase is Doing.
    if (phase() != EStatePhase::Doing || !AnimationDone()) return;
    if (VPanelMachine* owner = vPanelMachine()) owner->Enter<VPanelOpenedState>();
}

std::string VPanelOpenedState::triggerParams() const {
    return std::string(VDefine::Opened);
}

bool VPanelOpenedState::DoEnter(const std::shared_ptr<VState>& preState,
                                const std::shared_ptr<VStateArgs>& stateArgs) {
    if (!VPanelState::DoEnter(preState, stateArgs)) return false;
    if (VPanel* owner = panel()) {
        if (engine::CanvasGroup* group = owner->canvasGroup()) group->setInteractable(true);
    }
    return true;
}

std::string VPanelClosingState::triggerParams() const {
    return std::string(VDefine::Closing);
}

void VPanelClosingState::DoUpdate() {
    VState::DoUpdate();
    if (phase() != EStatePhase::Doing || !AnimationDone()) return;
    // Raycasts stay blocked until this entry, which lifts the block.
    if (VPanelMachine* owner = vPanelMachine()) owner->Enter<VPanelClosedState>();
}

}  // namespace Lurix
