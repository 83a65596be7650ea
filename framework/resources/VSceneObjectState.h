// A state of a scene-object machine that can end itself after a time on the scaled clock and
// hears the animation progress of its object.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/anim/Animator.h"
#include "framework/core/VState.h"

namespace Lurix {

class VSceneObjectMachine;

class VSceneObjectState : public VState {
    ENGINE_TYPE(VSceneObjectState, VState)

  public:
    explicit VSceneObjectState(VStateMachine* machine) : VState(machine) {}

    VSceneObjectMachine* sceneObjectMachine() const;

    bool DoEnter(const std::shared_ptr<VState>& preState,
                 const std::shared_ptr<VStateArgs>& stateArgs) override;
    bool DoMerge(const std::shared_ptr<VStateArgs>& stateArgs) override;
    void DoUpdate() override;
    virtual void OnAnimatorNormalizedUpdate(bool isInTransition, int layer,
                                            const engine::AnimatorStateInfo& info) {
        (void)isInTransition;
        (void)layer;
        (void)info;
    }

  protected:
    // -1: no time limit.
    virtual int32_t _exitMillSecond() const { return -1; }

    // Scaled game time, in seconds, of the entry or the last merge.
    double _enterDT = 0;
};

}  // namespace Lurix
