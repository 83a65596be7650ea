// The routine scheduler.
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>
#include <exception>

#include "engine/core/Log.h"
#include "engine/routine/RoutineTask.h"
#include "engine/time/Time.h"

namespace engine {

using detail::RoutineTask;
using detail::RoutineWait;

namespace {

// Runs each started routine as a task holding a stack of coroutines, innermost on top. StartTask
// and ResumeDue both drive a task through Step, which resumes the top until it has to wait; Finish
// destroys the frames once the task ends or is stopped. Routine code may call back into the
// scheduler during any of this, so iterating_ counts the walks in progress and Compact erases
// finished tasks only when none is left.
void LogFailure(const RoutineTask& task, std::exception_ptr error) {
    std::string what = "unknown exception";
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        what = e.what();
    } catch (...) {
    }
    Log::Exception("Routine stopped by an exception: " + what, task.context);
}

}  // namespace

RoutineScheduler::RoutineScheduler() = default;

RoutineScheduler::~RoutineScheduler() {
    StopEverything();
    tasks_.clear();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, std::string context) {
    return StartTask(std::move(routine), owner, std::move(context), nullptr);
}

RoutineHandle RoutineScheduler::StartTask(Routine routine, const void* owner, std::string context,
                                          std::shared_ptr<void> held) {
    // An empty routine adds no task and uses no id; the caller gets the empty handle.
    if (!routine.valid()) return {};
    auto task = std::make_unique<RoutineTask>();
    task->id = nextId_++;
    task->owner = owner;
    task->context = std::move(context);
    task->held = std::move(held);
    Routine::Handle handle = routine.release();
    handle.promise().task = task.get();
    task->stack.push_back(handle);
    // Refers to the heap object, not the vector slot, so it stays valid when the first step starts
    // more routines and tasks_ reallocates.
    RoutineTask& ref = *task;
    tasks_.push_back(std::move(task));
    const RoutineHandle result{ref.id};
    ++iterating_;
    Step(ref);
    --iterating_;
    // May erase the task if it already ended in its first step, so ref must not be used after
    // this. The handle returned then names a routine that is no longer running.
    Compact();
    return result;
}

// Suppose A awaits B, and B ends without waiting. Resuming A pushes B and sets the Child kind, so
// the loop resumes B; B is done and popped, and A is resumed again. When A then awaits NextFrame,
// the kind is Frame and the loop breaks.
void RoutineScheduler::Step(RoutineTask& task) {
    if (task.running || task.finished) return;
    task.running = true;
    while (!task.stopped && !task.stack.empty()) {
        Routine::Handle top = task.stack.back();
        // Cleared first, so that the kind read after resume comes from this suspension and not
        // from an earlier one.
        task.wait = {};
        top.resume();
        if (top.done()) {
            // Copied out before destroy, because the promise lives inside the frame.
            std::exception_ptr error = top.promise().error;
            task.stack.pop_back();
            top.destroy();
            if (error) {
                LogFailure(task, error);
                // An exception in a nested routine is not passed to the one awaiting it: the whole
                // stack ends.
                task.stopped = true;
            }
            // The awaiting routine, if any, continues in the same step.
            continue;
        }
        // A nested routine was pushed: it runs at once.
        if (task.wait.kind == RoutineWait::Kind::Child) continue;
        break;
    }
    task.running = false;
    if (task.stopped || task.stack.empty()) Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
    if (task.finished) return;
    // Set before any frame is destroyed: a destructor in the frame that stops this same task then
    // finds it finished and returns.
    task.finished = true;
    task.stopped = true;
    // Innermost first: an outer frame may own objects the inner one uses.
    while (!task.stack.empty()) {
        Routine::Handle h = task.stack.back();
        task.stack.pop_back();
        h.destroy();
    }
    task.wait = {};
    // Released after the frames, which may still use the captures of the function object kept
    // here.
    task.held.reset();
}

void RoutineScheduler::RequestStop(RoutineTask& task) {
    if (task.finished) return;
    task.stopped = true;
    // A running routine is inside its own call stack; Step ends it when it suspends.
    if (!task.running) Finish(task);
}

void RoutineScheduler::Stop(RoutineHandle handle) {
    if (!handle) return;
    ++iterating_;
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i]->id == handle.id) {
            RequestStop(*tasks_[i]);
            break;
        }
    }
    --iterating_;
    Compact();
}

void RoutineScheduler::StopAll(const void* owner) {
    ++iterating_;
    // By index: destroying a frame may start or stop routines.
    for (size_t i = 0; i < tasks_.size(); ++i) {
        if (tasks_[i]->owner == owner) RequestStop(*tasks_[i]);
    }
    --iterating_;
    Compact();
}

void RoutineScheduler::StopEverything() {
    ++iterating_;
    for (size_t i = 0; i < tasks_.size(); ++i) RequestStop(*tasks_[i]);
    --iterating_;
    Compact();
}

bool RoutineScheduler::IsRunning(RoutineHandle handle) const {
    for (const auto& t : tasks_) {
        // A task stopped from inside itself counts as not running at once, though its frames live
        // until it suspends.
        if (t->id == handle.id) return !t->stopped && !t->finished;
    }
    return false;
}

size_t RoutineScheduler::CountOwnedBy(const void* owner) const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [owner](const auto& t) {
        return t->owner == owner && !t->stopped && !t->finished;
    }));
}

size_t RoutineScheduler::count() const {
    return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(),
                                             [](const auto& t) { return !t->stopped && !t->finished; }));
}

bool RoutineScheduler::IsDue(RoutineTask& task) {
    const RoutineWait& w = task.wait;
    // A routine that suspended in frame 7 can resume in frame 8 at the earliest, even after a wait
    // of zero seconds.
    if (Time::frameCount() <= w.frame) return false;
    // Floating sums of frame times land a hair short of an exact wait.
    constexpr double kTolerance = 1e-9;
    switch (w.kind) {
        case RoutineWait::Kind::ScaledTime:
            // With until at 11.5, a clock at 11.4999999999 is 1e-10 short and counts as due,
            // instead of costing another frame.
            return Time::timeAsDouble() >= w.until - kTolerance;
        case RoutineWait::Kind::UnscaledTime:
            return static_cast<double>(Time::unscaledTime()) >= w.until - kTolerance;
        case RoutineWait::Kind::Condition:
            if (!w.condition) return true;
            try {
                return w.condition();
            } catch (...) {
                LogFailure(task, std::current_exception());
                // The task is not marked running while its condition is tested, so this finishes
                // it right away and clears the wait that w refers to.
                RequestStop(task);
                return false;
            }
        default:
            return true;
    }
}

void RoutineScheduler::ResumeDue() {
    ++iterating_;
    // Fixed before the loop: if the first of three tasks starts a fourth, that one is appended at
    // index 3 and not visited in this phase. The list cannot shrink meanwhile, since iterating_ is
    // above zero.
    const size_t n = tasks_.size();
    for (size_t i = 0; i < n; ++i) {
        RoutineTask& task = *tasks_[i];
        if (task.finished || task.stopped || task.running) continue;
        if (IsDue(task)) Step(task);
    }
    --iterating_;
    Compact();
}

void RoutineScheduler::Compact() {
    // Erasing during a walk would shift the indexes and could free a task that Step is still
    // using; the outermost caller does it afterwards.
    if (iterating_ > 0) return;
    std::erase_if(tasks_, [](const auto& t) { return t->finished; });
}

}  // namespace engine
