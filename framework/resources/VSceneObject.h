// A logic bound to one object of the scene, with an optional state machine of its own that the
// frame passes drive after the child logics. Make scene objects with New<T>(...), which also
// builds the machine (a constructor cannot reach the subclass's CreateMachine).
#pragma once

#include <memory>
#include <string>
#include <utility>

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "framework/core/VLogic.h"

namespace engine {
class Transform;
}

namespace Lurix {

class VSceneObjectMachine;

class VSceneObject : public VLogic {
    ENGINE_TYPE(VSceneObject, VLogic)

  public:
    template <class T, class... Args>
    static std::shared_ptr<T> New(Args&&... args) {
        auto object = std::make_shared<T>(std::forward<Args>(args)...);
        static_cast<VSceneObject*>(object.get())->Constructed();
        return object;
    }

    engine::SceneObject* sceneobject() const { return _sceneobject.get(); }
    const std::shared_ptr<VSceneObjectMachine>& machine() const { return _machine; }
    engine::Transform* transform() const;
    // The logic's class name with its namespace.
    virtual std::string name() const { return GetType().fullName(); }

    void DoUpdate() override;
    void DoFixedUpdate() override;
    void DoLateUpdate() override;
    void DoOnGUI() override;
    void DoDestroy() override;

  protected:
    VSceneObject() = default;
    virtual std::shared_ptr<VSceneObjectMachine> CreateMachine() { return nullptr; }
    virtual void OnEnterState(const engine::TypeInfo* stateType) { (void)stateType; }
    virtual void OnLeaverState(const engine::TypeInfo* stateType) { (void)stateType; }
    // What needs the finished object (virtual calls): New<T> runs it once construction is done.
    virtual void Constructed() { InitMachine(); }
    // Makes the machine once; Constructed runs it, the first pass otherwise.
    void InitMachine();

    engine::Handle<engine::SceneObject> _sceneobject;
    std::shared_ptr<VSceneObjectMachine> _machine;

  private:
    bool _machineMade = false;
};

}  // namespace Lurix
