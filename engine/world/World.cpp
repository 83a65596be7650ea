// The engine world and its frame.
#include "engine/world/World.h"

#include <algorithm>
#include <exception>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "engine/core/Log.h"
#include "engine/object/Component.h"
#include "engine/time/Time.h"

namespace engine {
namespace {

// Drives the engine's frame and keeps the lists it walks. An enabled component stores its index in
// each list it joins, so leaving just nulls those entries, and Compact later closes the gaps and
// rewrites the indices. Loops that call out to components or hooks raise dispatching_, and while
// it is above zero nothing is compacted or erased, so their indices stay valid. Destruction is
// likewise put off: queued objects are destroyed at the end of the frame and their memory is
// released after that. The frame polls are shared by the whole process and outlive any one world.
std::vector<std::pair<int32_t, void (*)()>>& FramePolls() {
    static std::vector<std::pair<int32_t, void (*)()>> polls;
    return polls;
}

}  // namespace

void World::AddFramePoll(int32_t order, void (*poll)()) {
    auto& polls = FramePolls();
    // A poll that is already listed keeps its first order, even when it is added again with
    // another one.
    if (poll == nullptr || std::ranges::any_of(polls, [poll](const auto& p) { return p.second == poll; }))
        return;
    // upper_bound places a new poll behind those of equal order: with orders 10 and 20 listed,
    // another 10 goes in between them.
    const auto at = std::ranges::upper_bound(polls, order, {}, &std::pair<int32_t, void (*)()>::first);
    polls.insert(at, {order, poll});
}

World::World() {
    // Thrown before the clocks are reset, so a failed second world leaves the time of the live one
    // alone.
    if (current_ != nullptr) throw std::logic_error("There is already an engine world");
    Time::Reset();
    Clock::Reset();
    current_ = this;
    SetCurrent(this);
    scenes_ = std::make_unique<SceneList>();
    // Finished web requests and the device's answers reach the game here, once a frame,
    // before anything reads them.
    AddFrameHook(FramePhase::BeforeFrame, [] {
        // The list is read anew each frame, so polls added after the world was made run too. The
        // loop is a single hook: a poll that throws ends it for this frame, and RunHooks logs the
        // exception.
        for (const auto& [order, poll] : FramePolls()) poll();
    });
}

World::~World() {
    // Set before anything is torn down, so code that runs during the closing can see from ending()
    // that the world is going away.
    ending_ = true;
    scenes_->CloseAll();
    routines_.StopEverything();
    pendingDestroy_.clear();
    hooks_.clear();
    // Destructors of destroyed objects may still ask for the world.
    ReleaseDestroyed();
    running_.clear();
    unstarted_.clear();
    for (auto& list : hookLists_) list = {};
    current_ = nullptr;
    SetCurrent(nullptr);
}

void World::Register(Component* component) {
    static_assert(Component::kFrameHookKinds == std::extent_v<decltype(hookLists_)>,
                  "a list for each frame hook");
    component->runningSlot_ = static_cast<int32_t>(running_.size());
    running_.push_back(component);
    // A component that was started before and is enabled again is not queued, so Started runs once
    // in its life.
    if (!component->started_) {
        component->startSlot_ = static_cast<int32_t>(unstarted_.size());
        unstarted_.push_back(component);
    }
    for (int kind = 0; kind < Component::kFrameHookKinds; ++kind) {
        // A set bit means the class was found not to override this hook, so the component stays
        // out of that list.
        if ((component->baseHooks_ & (1U << kind)) != 0) continue;
        auto& list = hookLists_[kind].items;
        component->hookSlots_[kind] = static_cast<int32_t>(list.size());
        list.push_back(component);
    }
}

void World::Unregister(Component* component) {
    if (const auto at = component->startSlot_; at >= 0) {
        component->startSlot_ = -1;
        // The entry is cleared only if it still holds this component; a stale index could
        // otherwise wipe out another one.
        if (static_cast<size_t>(at) < unstarted_.size() && unstarted_[static_cast<size_t>(at)] == component)
            unstarted_[static_cast<size_t>(at)] = nullptr;
    }
    for (int kind = 0; kind < Component::kFrameHookKinds; ++kind) {
        const auto at = component->hookSlots_[kind];
        component->hookSlots_[kind] = -1;
        auto& list = hookLists_[kind];
        if (at < 0 || static_cast<size_t>(at) >= list.items.size() ||
            list.items[static_cast<size_t>(at)] != component) {
            continue;
        }
        // Nulled instead of erased, because a phase may be walking this list by index and erasing
        // would shift the components behind it.
        list.items[static_cast<size_t>(at)] = nullptr;
        ++list.holes;
    }
    const auto slot = component->runningSlot_;
    component->runningSlot_ = -1;
    if (slot < 0 || static_cast<size_t>(slot) >= running_.size() ||
        running_[static_cast<size_t>(slot)] != component) {
        return;
    }
    running_[static_cast<size_t>(slot)] = nullptr;
    ++runningHoles_;
    // Compacts early only when more than 64 entries are holes and they make up over half the list:
    // 100 holes in 200 entries wait, 101 do not. Otherwise the end of the frame does it.
    if (dispatching_ == 0 && runningHoles_ > 64 && runningHoles_ * 2 > running_.size()) Compact();
}

void World::Compact() {
    if (dispatching_ > 0) return;
    for (int kind = 0; kind < Component::kFrameHookKinds; ++kind) {
        auto& list = hookLists_[kind];
        if (list.holes == 0) continue;
        // Moves the live entries forward in order and updates their slots: A, null, B becomes A, B
        // with B's slot going from 2 to 1. The write index never passes the read position, so no
        // unread entry is overwritten.
        size_t out = 0;
        for (Component* c : list.items) {
            if (c == nullptr) continue;
            c->hookSlots_[kind] = static_cast<int32_t>(out);
            list.items[out++] = c;
        }
        list.items.resize(out);
        list.holes = 0;
    }
    if (runningHoles_ == 0) return;
    size_t out = 0;
    for (Component* c : running_) {
        if (c == nullptr) continue;
        c->runningSlot_ = static_cast<int32_t>(out);
        running_[out++] = c;
    }
    running_.resize(out);
    runningHoles_ = 0;
}

void World::QueueDestroy(Object* object) {
    // Held weakly, so the queue does not keep the object alive, and one that is gone by the end of
    // the frame is skipped when its lock fails.
    pendingDestroy_.push_back(object->weak_from_this());
}

void World::Bury(std::shared_ptr<const void> remains) {
    if (remains) graveyard_.push_back(std::move(remains));
}

void World::ReleaseDestroyed() {
    // Freeing may run destructors that bury more; go until nothing is left.
    while (!graveyard_.empty()) {
        // The batch is moved to a local first, so remains buried by a running destructor go into
        // graveyard_ and not into the vector being cleared.
        auto remains = std::move(graveyard_);
        graveyard_.clear();
        remains.clear();
    }
}

uint64_t World::AddFrameHook(FramePhase phase, std::function<void()> callback) {
    // Ids start at 1 and are not reused within a world, so 0 never names a hook.
    const uint64_t id = nextHookId_++;
    hooks_.push_back(std::make_unique<FrameHook>(FrameHook{id, phase, std::move(callback)}));
    return id;
}

void World::RemoveFrameHook(uint64_t id) {
    for (auto& hook : hooks_) {
        // Only marked here, since a hook may remove itself and erasing it would destroy the
        // function that is still running. Outside any dispatch it is erased below, otherwise at
        // the end of RunFrame.
        if (hook->id == id) hook->removed = true;
    }
    if (dispatching_ == 0) std::erase_if(hooks_, [](const auto& h) { return h->removed; });
}

void World::RunHooks(FramePhase phase) {
    ++dispatching_;
    const size_t n = hooks_.size();
    for (size_t i = 0; i < n; ++i) {
        FrameHook& hook = *hooks_[i];
        if (hook.removed || hook.phase != phase || !hook.callback) continue;
        // A throwing hook is logged and the loop goes on, so the later hooks still run and
        // dispatching_ is lowered again.
        try {
            hook.callback();
        } catch (const std::exception& e) {
            Log::Exception(std::string("Frame hook: ") + e.what());
        } catch (...) {
            Log::Exception("Frame hook: unknown exception");
        }
    }
    --dispatching_;
}

void World::StartNewComponents() {
    ++dispatching_;
    // The list may grow while it runs: a component enabled by a Started hook starts this frame too.
    for (size_t i = 0; i < unstarted_.size(); ++i) {
        Component* c = unstarted_[i];
        if (c == nullptr) continue;
        // The slot and started_ are settled before the hook is called, so a component that
        // disables and enables itself inside Started is not queued a second time.
        c->startSlot_ = -1;
        if (c->started_) continue;
        c->started_ = true;
        c->CallHook(&Component::Started);
    }
    unstarted_.clear();
    --dispatching_;
}

// kind and hook must name the same phase: kind picks the list and the baseHooks_ bit, while hook
// is what gets called.
void World::RunPhase(int kind, void (Component::*hook)()) {
    ++dispatching_;
    auto& list = hookLists_[kind];
    const unsigned bit = 1U << kind;
    // Components enabled during the phase wait for the next frame. The list may grow while the
    // phase runs, so it is read by index.
    const size_t n = list.items.size();
    for (size_t i = 0; i < n; ++i) {
        Component* c = list.items[i];
        // A component enabled during Frame is already in the LateFrame list, but its Started comes
        // only in the next frame, so it is passed over until then.
        if (c == nullptr || !c->started_) continue;
        c->CallHook(hook);
        // The class has no such hook: it leaves the list (unless the hook took it out already).
        if (list.items[i] == c && (c->baseHooks_ & bit) != 0) {
            list.items[i] = nullptr;
            c->hookSlots_[kind] = -1;
            ++list.holes;
        }
    }
    --dispatching_;
}

void World::DestroyPending() {
    // Destroyed hooks may destroy more at the end of the frame; a bound keeps a loop of them finite.
    for (int round = 0; round < 64 && !pendingDestroy_.empty(); ++round) {
        // Objects queued while this batch is destroyed land in the emptied list and form the next
        // round. Whatever is left after 64 rounds stays queued for the next frame.
        auto batch = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        for (const auto& weak : batch) {
            if (auto object = weak.lock()) Object::DestroyImmediate(object.get());
        }
    }
}

void World::RunFixedSteps() {
    // A huge frame time or time scale would owe more steps than can ever be run; the rest are
    // dropped so the frame ends.
    int32_t steps = 0;
    // The count is tested first, so no step beyond the limit is taken from Time. With 120 steps
    // due, 50 run and the other 70 are dropped below.
    while (steps < kMaxFixedStepsPerFrame && Time::NextFixedStep()) {
        RunPhase(Component::kFixedStepHook, &Component::FixedStep);
        ++steps;
    }
    if (steps == kMaxFixedStepsPerFrame) Time::DropDueFixedSteps();
}

void World::RunFrame(double frameSeconds) {
    if (inFrame_) {
        Log::Error("RunFrame inside a frame is ignored");
        return;
    }
    inFrame_ = true;
    Time::BeginFrame(frameSeconds);
    RunHooks(FramePhase::BeforeFrame);
    StartNewComponents();
    RunPhase(Component::kFrameHook, &Component::Frame);
    routines_.ResumeDue();
    RunHooks(FramePhase::AfterRoutines);
    RunFixedSteps();
    RunPhase(Component::kLateFrameHook, &Component::LateFrame);
    RunHooks(FramePhase::AfterLate);
    if (guiPass_) RunPhase(Component::kGuiPassHook, &Component::GuiPass);
    RunHooks(FramePhase::EndOfFrame);
    // Destroying comes first because it fills the graveyard and leaves holes in the lists, which
    // the next two calls then clear.
    DestroyPending();
    ReleaseDestroyed();
    Compact();
    std::erase_if(hooks_, [](const auto& h) { return h->removed; });
    inFrame_ = false;
}

void World::RunFrames(int32_t count, double frameSeconds) {
    for (int32_t i = 0; i < count; ++i) RunFrame(frameSeconds);
}

// The condition is checked once more after the last frame, so maxFrames = 2 allows three checks,
// and 0 runs no frame and just returns the condition.
bool World::RunUntil(const std::function<bool()>& condition, int32_t maxFrames, double frameSeconds) {
    for (int32_t i = 0; i < maxFrames; ++i) {
        if (condition()) return true;
        RunFrame(frameSeconds);
    }
    return condition();
}

void World::RaisePause(bool paused) {
    // This may be called between frames, so the raised count is what stops Unregister from
    // compacting running_ under the loop when a component disables others.
    ++dispatching_;
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        if (Component* c = running_[i]) c->CallPaused(paused);
    }
    --dispatching_;
}

void World::RaiseQuit() {
    // Guarded like RaisePause; components enabled by a Quitting hook lie beyond n and are not
    // called.
    ++dispatching_;
    const size_t n = running_.size();
    for (size_t i = 0; i < n; ++i) {
        if (Component* c = running_[i]) c->CallHook(&Component::Quitting);
    }
    --dispatching_;
}

}  // namespace engine
