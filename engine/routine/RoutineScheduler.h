// Runs routines: starts them (synchronously up to their first suspension), resumes them once a
// frame in start order when what they wait on is due, and stops them by handle or by owner.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/routine/Routine.h"

namespace engine {

// Names one started routine; empty when nothing was started.
struct RoutineHandle {
    uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    bool operator==(const RoutineHandle&) const = default;
};

class RoutineScheduler {
  public:
    RoutineScheduler();
    RoutineScheduler(const RoutineScheduler&) = delete;
    RoutineScheduler& operator=(const RoutineScheduler&) = delete;
    // Destroys every routine frame still held.
    ~RoutineScheduler();

    // Runs the routine until it first suspends. owner groups routines for StopAll; context
    // names the owner in the log when the routine throws.
    RoutineHandle Start(Routine routine, const void* owner = nullptr, std::string context = {});
    // Calls a routine function object and keeps it alive for as long as the routine runs, so a
    // lambda's captures stay valid inside the coroutine.
    template <class F>
    requires std::is_invocable_r_v < Routine, std::decay_t<F>
    & > RoutineHandle Start(F&& function, const void* owner = nullptr, std::string context = {}) {
        auto held = std::make_shared<std::decay_t<F>>(std::forward<F>(function));
        Routine routine = (*held)();
        return StartTask(std::move(routine), owner, std::move(context), std::move(held));
    }

    // A routine stopped from inside itself ends at its next suspension.
    void Stop(RoutineHandle handle);
    void StopAll(const void* owner);
    void StopEverything();
    bool IsRunning(RoutineHandle handle) const;
    // Routines still running, of one owner or of all.
    size_t CountOwnedBy(const void* owner) const;
    size_t count() const;

    // The frame's routine phase: resumes, in start order, the routines whose wait is over.
    // Routines started during the phase wait for the next one.
    void ResumeDue();

  private:
    RoutineHandle StartTask(Routine routine, const void* owner, std::string context,
                            std::shared_ptr<void> held);
    void Step(detail::RoutineTask& task);
    void Finish(detail::RoutineTask& task);
    void RequestStop(detail::RoutineTask& task);
    bool IsDue(detail::RoutineTask& task);
    void Compact();

    std::vector<std::unique_ptr<detail::RoutineTask>> tasks_;
    uint64_t nextId_ = 1;
    int iterating_ = 0;
};

}  // namespace engine
