// Root of every engine object: instance id, name, destroyed flag, and the static operations
// that create and destroy objects (Instantiate, Destroy, DestroyImmediate).
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>

#include "engine/core/TypeInfo.h"

namespace engine {

class Component;
class SceneObject;

class Object : public Reflected, public std::enable_shared_from_this<Object> {
    ENGINE_TYPE(Object, Reflected)
    ~Object() override = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Unique in the process, increasing with each object made.
    int32_t instanceId() const { return instanceId_; }
    virtual const std::string& name() const { return name_; }
    virtual void setName(std::string name) { name_ = std::move(name); }
    bool isDestroyed() const { return destroyed_; }

    // Destroys the object at the end of the current frame (of the next one when called between
    // frames). A scene object takes its children and components with it.
    static void Destroy(Object* object);
    // Destroys the object now: Disabled, then Destroyed hooks, then it reads as destroyed. Its
    // memory stays valid until the end of the frame, so pointers taken this frame stay safe.
    static void DestroyImmediate(Object* object);

    // A deep copy of a scene object tree with its components, named "<name>(Clone)". Without a
    // parent the copy is a root of the active scene at the original's world pose; with one it
    // keeps the original's local values unless keepWorld.
    static SceneObject* Instantiate(const SceneObject* original, SceneObject* parent = nullptr,
                                    bool keepWorld = false);
    // Copies the component's scene object and returns the copy's matching component.
    template <class T>
    requires(!std::is_same_v<T, SceneObject>) static T* Instantiate(const T* original,
                                                                    SceneObject* parent = nullptr,
                                                                    bool keepWorld = false) {
        return static_cast<T*>(InstantiateComponent(original, parent, keepWorld));
    }

  protected:
    Object();
    explicit Object(std::string name);
    // This kind of object's own destruction; called once, while not yet destroyed.
    virtual void DestroyNow() = 0;
    void MarkDestroyed() { destroyed_ = true; }

  private:
    static Component* InstantiateComponent(const Component* original, SceneObject* parent, bool keepWorld);

    int32_t instanceId_;
    std::string name_;
    bool destroyed_ = false;
};

}  // namespace engine
