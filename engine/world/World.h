// engine/world: the one engine world. It owns the scenes and their objects, the list of enabled
// components, the routine scheduler and the pending destructions, and runs a frame:
//   Time::BeginFrame, BeforeFrame hooks, Started for new components, Frame, routines,
//   AfterRoutines hooks, FixedStep for each due fixed step, LateFrame, AfterLate hooks,
//   GuiPass (when enabled), EndOfFrame hooks, end-of-frame destruction.
// Within a phase components run in the order they became enabled. Each of the four per-frame
// phases walks a list of its own, which a component leaves once its class is seen not to
// override that hook, so a frame visits only the components that do something in it.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/object/ObjectHost.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneList.h"

namespace engine {

class World : public ObjectHost {
  public:
    // Fixed steps run in one frame at most; the ones still due are dropped.
    static constexpr int32_t kMaxFixedStepsPerFrame = 50;

    // Resets Time and Clock and becomes the current world; a second live world is an error.
    World();
    // Destroys every object (their hooks run) and stops every routine.
    ~World() override;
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
    uint64_t AddFrameHook(FramePhase phase, std::function<void()> callback) override;
    void RemoveFrameHook(uint64_t id) override;
    // Process-wide polls that run first in every world's frame, before the BeforeFrame hooks,
    // lower order first: how engine parts the world does not know (the network, the device
    // bridge) hand their results to the main thread. Adding the same poll again changes nothing.
    static void AddFramePoll(int32_t order, void (*poll)());

    bool guiPassEnabled() const { return guiPass_; }
    void setGuiPassEnabled(bool enabled) { guiPass_ = enabled; }

    SceneList& scenes() override { return *scenes_; }
    RoutineScheduler& routines() override { return routines_; }
    Scene* activeScene() override { return scenes_->active(); }
    std::vector<Scene*> liveScenes() override { return scenes_->live(); }
    size_t enabledComponentCount() const { return running_.size() - runningHoles_; }
    // The enabled components a frame still calls Frame on: those not yet found to leave it to
    // the base class.
    size_t frameHookComponentCount() const { return hookLists_[0].items.size() - hookLists_[0].holes; }

    // Frees the memory of objects destroyed so far (else kept until the end of the frame);
    // raw pointers to them die with it.
    void ReleaseDestroyed();

  private:
    struct FrameHook {
        uint64_t id;
        FramePhase phase;
        std::function<void()> callback;
        bool removed = false;
    };

    void Register(Component* component) override;
    void Unregister(Component* component) override;
    void QueueDestroy(Object* object) override;
    void Bury(std::shared_ptr<const void> remains) override;
    bool ending() const override { return ending_; }

    void RunHooks(FramePhase phase);
    void StartNewComponents();
    void RunPhase(int kind, void (Component::*hook)());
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
    // The components of running_ that may override each frame hook, in the same order; null
    // where one left.
    struct HookList {
        std::vector<Component*> items;
        size_t holes = 0;
    };
    HookList hookLists_[4];
    // The components of running_ not yet started, in the same order; null where one left. The
    // frame starts them from here instead of looking through every enabled component.
    std::vector<Component*> unstarted_;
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
