// Scene objects: a logic bound to a scene object, with an optional machine.
#include "framework/resources/VSceneObject.h"

#include "engine/core/Delegate.h"
#include "engine/object/Transform.h"
#include "framework/resources/VSceneObjectMachine.h"

namespace Lurix {

// Ties a logic's frame passes and teardown to an optional state machine. The machine is made once,
// its enter and leave events are routed to the object's virtual hooks, and each pass runs the base
// logic first and the machine second. Teardown undoes this in reverse.
ENGINE_TYPE_DEFINE(VSceneObject, "Lurix.VSceneObject")

engine::Transform* VSceneObject::transform() const {
    engine::SceneObject* o = _sceneobject.get();
    return o ? o->transform() : nullptr;
}

void VSceneObject::InitMachine() {
    if (_machineMade) return;
    // Set before CreateMachine, so an object without a machine does not ask for one again on each
    // update.
    _machineMade = true;
    _machine = CreateMachine();
    if (!_machine) return;
    // Initialize runs before the hooks are attached, so a state entered inside it does not reach
    // OnEnterState.
    _machine->Initialize();
    _machine->onEnterState +=
        engine::Delegate<void(const engine::TypeInfo*)>::Bind(this, &VSceneObject::OnEnterState);
    _machine->onLeaveState +=
        engine::Delegate<void(const engine::TypeInfo*)>::Bind(this, &VSceneObject::OnLeaverState);
}

void VSceneObject::DoUpdate() {
    InitMachine();
    VLogic::DoUpdate();
    if (_machine) _machine->DoUpdate();
}

void VSceneObject::DoFixedUpdate() {
    VLogic::DoFixedUpdate();
    if (_machine) _machine->DoFixedUpdate();
}

void VSceneObject::DoLateUpdate() {
    VLogic::DoLateUpdate();
    if (_machine) _machine->DoLateUpdate();
}

void VSceneObject::DoOnGUI() {
    VLogic::DoOnGUI();
    if (_machine) _machine->DoOnGUI();
}

void VSceneObject::DoDestroy() {
    // The destroyed check keeps a second call from tearing the machine down again.
    if (!isDestroyed() && _machine) {
        // Unhooked first, so states left while the machine is destroyed do not call into an object
        // that is itself going.
        _machine->onEnterState -=
            engine::Delegate<void(const engine::TypeInfo*)>::Bind(this, &VSceneObject::OnEnterState);
        _machine->onLeaveState -=
            engine::Delegate<void(const engine::TypeInfo*)>::Bind(this, &VSceneObject::OnLeaverState);
        _machine->DoDestroy();
    }
    _machine.reset();
    VLogic::DoDestroy();
}

}  // namespace Lurix
