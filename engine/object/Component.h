// A part of a scene object with lifecycle hooks. The engine calls the hooks: Created once, the
// first time the object is active in a running scene; Enabled and Disabled as the enabled flag
// and the object's activity change; Started once before the first Frame; then Frame, FixedStep,
// LateFrame and GuiPass each frame; Paused, Quitting and RectChanged on those events; Destroyed
// once at the end. Subclasses declare their type with ENGINE_TYPE so templates can create them
// by name, and override CloneInto to copy their fields when their object is instantiated.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/object/CloneMap.h"
#include "engine/object/Object.h"
#include "engine/routine/RoutineScheduler.h"

namespace engine {

class SceneObject;
class Transform;
class World;

class Component : public Object {
    ENGINE_TYPE(Component, Object)
    Component() = default;
    ~Component() override;

    // The owning scene object; null once the component is destroyed.
    SceneObject* sceneObject() const { return owner_; }
    Transform* transform() const;
    // The owning object's name.
    const std::string& name() const override;
    void setName(std::string name) override;

    bool enabled() const { return enabled_; }
    void setEnabled(bool enabled);
    bool isActiveAndEnabled() const;

    template <class T>
    T* GetComponent() const;
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const;
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const;

    // Runs the routine at once up to its first suspension. It stops when this component is
    // destroyed or its object deactivated (not when only the component is disabled). Fails
    // with an error on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    // A routine function object (a lambda), kept alive while the routine runs.
    template <class F>
    requires std::is_invocable_r_v < Routine, std::decay_t<F>
    & > RoutineHandle StartRoutine(F&& function) {
        RoutineScheduler* scheduler = SchedulerForStart();
        return scheduler ? scheduler->Start(std::forward<F>(function), this, name()) : RoutineHandle{};
    }
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Named message handlers, the receiving end of SceneObject::SendMessage.
    using MessageHandler = std::function<void(const std::string& argument)>;
    void AddMessageHandler(std::string method, MessageHandler handler);
    bool HasMessageHandler(std::string_view method) const;

  protected:
    virtual void Created() {}
    virtual void Enabled() {}
    virtual void Started() {}
    // The base frame hooks note that the class left them alone, so that the world stops
    // calling them for this component.
    virtual void Frame();
    virtual void FixedStep();
    virtual void LateFrame();
    virtual void GuiPass();
    virtual void Paused(bool paused) { (void)paused; }
    virtual void Quitting() {}
    virtual void Disabled() {}
    virtual void Destroyed() {}
    // The rectangle of the object's RectTransform changed size, pivot or anchors.
    virtual void RectChanged() {}

    // Copies this component's fields onto copy, a new component of the same type, while its
    // object is instantiated. Overrides call the base first; the base copies the enabled flag.
    virtual void CloneInto(Component& copy, const CloneMap& map) const;
    // Components without hooks (transforms) stay out of the frame's lists.
    virtual bool hasLifecycle() const { return true; }
    // Kinds that walks up the hierarchy look for each frame (canvases, canvas groups) say so: an
    // object remembers that it ever held one, and the walks pass over the objects that never did.
    virtual bool marksObject() const { return false; }

    void DestroyNow() override;

  private:
    friend class SceneObject;
    friend class Transform;
    friend class World;

    // The frame hooks the world runs from lists of their own, in the order components became
    // enabled; a component leaves a list once it is found to have no hook of that kind.
    enum FrameHookKind : uint8_t {
        kFrameHook,
        kFixedStepHook,
        kLateFrameHook,
        kGuiPassHook,
        kFrameHookKinds
    };

    // Brings the lifecycle in line with the enabled flag and the object's activity.
    void Refresh();
    void CallHook(void (Component::*hook)());
    void CallPaused(bool paused);
    // Disabled and Destroyed hooks, for a component going alone or with its object.
    void RunDisableHook();
    void RunDestroyedHook();
    void Release();
    bool ReceiveMessage(std::string_view method, const std::string& argument);
    RoutineScheduler* SchedulerForStart();

    SceneObject* owner_ = nullptr;
    std::vector<std::pair<std::string, MessageHandler>> messages_;
    // Position in the world's list of enabled components, or -1.
    int32_t runningSlot_ = -1;
    // Position in the world's list of components not yet started, or -1.
    int32_t startSlot_ = -1;
    // Position in the world's list of each frame hook, or -1.
    int32_t hookSlots_[kFrameHookKinds] = {-1, -1, -1, -1};
    // A bit (1 << kind) for each frame hook this component's class does not override.
    uint8_t baseHooks_ = 0;
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool running_ = false;
    bool destroying_ = false;
};

}  // namespace engine

// The component's forwarding templates need the full scene object.
#include "engine/object/SceneObject.h"
