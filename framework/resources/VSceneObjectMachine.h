// The state machine of a scene object; it can pass the animation progress of its object to its
// scene-object states.
#pragma once

#include <memory>

#include "engine/anim/Animator.h"
#include "framework/core/VStateMachine.h"

namespace Lurix {

class VSceneObject;

class VSceneObjectMachine : public VStateMachine {
    ENGINE_TYPE(VSceneObjectMachine, VStateMachine)

  public:
    explicit VSceneObjectMachine(VSceneObject* gb = nullptr) : _sceneobject(gb) {}

    VSceneObject* sceneobject() const { return _sceneobject; }
    template <class T>
    T* GetSceneObject() const {
        return dynamic_cast<T*>(_sceneobject);
    }

  protected:
    // To the trunk state, then each branch state, that is a scene-object state.
    void OnAnimatorNormalizedUpdate(bool isInTransition, int layer, const engine::AnimatorStateInfo& info);

  private:
    // The owner holds the machine, so a plain pointer back does not dangle.
    VSceneObject* _sceneobject;
};

}  // namespace Lurix
