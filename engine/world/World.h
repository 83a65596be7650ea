// engine/world: the one engine world. It owns the scenes and their objects, the list of enabled
// components, the routine scheduler and the pending destructions, and runs a frame:
//   Time::BeginFrame, BeforeFrame hooks, Started for new components, Frame, routines,
//   AfterRoutines hooks, FixedStep for each due fixed step, LateFrame, AfterLate hooks,
//   GuiPass (when enabled), EndOfFrame hooks, end-of-frame destruction.
// Within a phase components run in the order they became enabled.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneList.h"

namespace engine {

class Component;
class Object;

// Where other engine parts run their own per-frame work.
enum class FramePhase : uint8_t { BeforeFrame, AfterRoutines, AfterLate, EndOfFrame };

class World {
  public:
    // Fixed steps run in one frame at most; the ones still due are dropped.
    static constexpr int32_t kMaxFixedStepsPerFrame = 50;

    // Resets Time and Clock and becomes the current world; a second live world is an error.
    World();
    // Destroys every object (their hooks run) and stops every routine.
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // Null when there is none.
    static World* Current() { return current_; }
    // Unique for each world made in this process, so services attached to one world can tell
    // a new world from the old one even at the same address.
    uint64_t id() const { return id_; }

    void RunFrame(double frameSeconds);
    void RunFrames(int32_t count, double frameSeconds);
    // Runs frames until the condition holds (checked before each frame), at most maxFrames;
    // whether it came true.
    bool RunUntil(const std::function<bool()>& condition, int32_t maxFrames, double frameSeconds);
    bool inFrame() const { return inFrame_; }

    // Paused(paused) or Quitting() on every enabled component.
    void RaisePause(bool paused);
    void RaiseQuit();

    // Hooks of a phase run in the order added; one added while its phase runs waits a frame.
    uint64_t AddFrameHook(FramePhase phase, std::function<void()> callback);
    void RemoveFrameHook(uint64_t id);

    bool guiPassEnabled() const { return guiPass_; }
    void setGuiPassEnabled(bool enabled) { guiPass_ = enabled; }

    SceneList& scenes() { return *scenes_; }
    RoutineScheduler& routines() { return routines_; }
    size_t enabledComponentCount() const { return running_.size() - runningHoles_; }

    // Frees the memory of objects destroyed so far (else kept until the end of the frame);
    // raw pointers to them die with it.
    void ReleaseDestroyed();

  private:
    friend class Component;
    friend class Object;
    friend class SceneList;
    friend class SceneObject;

    struct FrameHook {
        uint64_t id;
        FramePhase phase;
        std::function<void()> callback;
        bool removed = false;
    };

    void Register(Component* component);
    void Unregister(Component* component);
    void QueueDestroy(Object* object);
    // Keeps destroyed memory until the end of the frame.
    void Bury(std::shared_ptr<const void> remains);
    bool ending() const { return ending_; }

    void RunHooks(FramePhase phase);
    void StartNewComponents();
    void RunPhase(void (Component::*hook)());
    void RunFixedSteps();
    void DestroyPending();
    void Compact();

    static inline World* current_ = nullptr;
    static inline uint64_t lastId_ = 0;

    uint64_t id_ = ++lastId_;

    std::unique_ptr<SceneList> scenes_;
    RoutineScheduler routines_;
    // Enabled components in the order they became enabled; null where one left.
    std::vector<Component*> running_;
    size_t runningHoles_ = 0;
    std::vector<std::weak_ptr<Object>> pendingDestroy_;
    std::vector<std::shared_ptr<const void>> graveyard_;
    // Stable addresses: a hook may add hooks while it runs.
    std::vector<std::unique_ptr<FrameHook>> hooks_;
    uint64_t nextHookId_ = 1;
    int dispatching_ = 0;
    bool inFrame_ = false;
    bool guiPass_ = false;
    bool ending_ = false;
};

}  // namespace engine
