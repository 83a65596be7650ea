// What objects, components and scenes need of the engine world: enabling, destroying, keeping
// memory to the end of the frame, routines, frame hooks and the scenes. The world implements it;
// it sits above them, so they reach it only through this.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class Component;
class Object;
class RoutineScheduler;
class Scene;
class SceneList;

// Where other engine parts run their own per-frame work.
enum class FramePhase : uint8_t { BeforeFrame, AfterRoutines, AfterLate, EndOfFrame };

class ObjectHost {
  public:
    // The current world; null when there is none.
    static ObjectHost* Current() { return current_; }

    // Hooks of a phase run in the order added; one added while its phase runs waits a frame.
    virtual uint64_t AddFrameHook(FramePhase phase, std::function<void()> callback) = 0;
    virtual void RemoveFrameHook(uint64_t id) = 0;

    virtual SceneList& scenes() = 0;
    // The scene list as the objects see it: they sit below it.
    virtual Scene* activeScene() = 0;
    // The running scenes in search order: the open ones, then the keep-alive scene.
    virtual std::vector<Scene*> liveScenes() = 0;
    virtual RoutineScheduler& routines() = 0;

  protected:
    ObjectHost() = default;
    virtual ~ObjectHost() = default;
    ObjectHost(const ObjectHost&) = delete;
    ObjectHost& operator=(const ObjectHost&) = delete;

    static void SetCurrent(ObjectHost* host) { current_ = host; }

  private:
    friend class Component;
    friend class Object;
    friend class SceneObject;
    friend class SceneList;

    virtual void Register(Component* component) = 0;
    virtual void Unregister(Component* component) = 0;
    virtual void QueueDestroy(Object* object) = 0;
    // Keeps destroyed memory until the end of the frame.
    virtual void Bury(std::shared_ptr<const void> remains) = 0;
    virtual bool ending() const = 0;

    static inline ObjectHost* current_ = nullptr;
};

}  // namespace engine
