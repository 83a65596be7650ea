// The routine coroutine type: its promise and the awaiter every co_await goes through.
#include "engine/routine/Routine.h"

#include "engine/routine/RoutineTask.h"
#include "engine/time/Time.h"

namespace engine {

// Turns each co_await in a routine into a RoutineAwaiter and passes its wait to the running task.
// The await_transform overloads describe the wait, await_ready skips the suspension when nothing
// needs waiting for, and await_suspend stores the wait, or the nested coroutine, in the task. A
// coroutine handle moves by exchange from Routine to awaiter to the task's stack, so one holder at
// a time has to destroy the frame.
Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

namespace detail {

RoutineAwaiter::RoutineAwaiter(RoutineTask* task, std::coroutine_handle<RoutinePromise> child)
    : task_(task), child_(child) {
    wait_.kind = RoutineWait::Kind::Child;
}

RoutineAwaiter::RoutineAwaiter(RoutineAwaiter&& other) noexcept
    : task_(other.task_), wait_(std::move(other.wait_)), child_(std::exchange(other.child_, {})) {}

RoutineAwaiter::~RoutineAwaiter() {
    // A nested routine never handed to the task (the outer one was stopped first).
    if (child_) child_.destroy();
}

bool RoutineAwaiter::await_ready() {
    // A stopped routine suspends at its next co_await so the scheduler can end it there.
    if (task_ == nullptr || task_->stopped) return false;
    switch (wait_.kind) {
        case RoutineWait::Kind::Condition:
            // An empty condition counts as met. This call runs inside the routine's own body, so
            // an exception from the predicate can be caught there.
            return !wait_.condition || wait_.condition();
        case RoutineWait::Kind::Child:
            // Awaiting an empty Routine does not suspend.
            return !child_;
        default:
            return false;
    }
}

void RoutineAwaiter::await_suspend(std::coroutine_handle<>) {
    // child_ is left in place here, so the awaiter's destructor still frees a nested routine that
    // will not run.
    if (task_ == nullptr || task_->stopped) return;
    if (wait_.kind == RoutineWait::Kind::Child) {
        child_.promise().task = task_;
        // The child is not resumed here: the scheduler's Step sees the Child kind and runs the new
        // top of the stack. Emptying child_ keeps the destructor from destroying a frame the stack
        // now owns.
        task_->stack.push_back(std::exchange(child_, {}));
        task_->wait = {};
        task_->wait.kind = RoutineWait::Kind::Child;
        return;
    }
    // Deadlines count from the suspension: a 1.5 second wait begun at time 10 is due at 11.5.
    wait_.frame = Time::frameCount();
    if (wait_.kind == RoutineWait::Kind::ScaledTime) wait_.until = Time::timeAsDouble() + wait_.seconds;
    if (wait_.kind == RoutineWait::Kind::UnscaledTime) {
        wait_.until = static_cast<double>(Time::unscaledTime()) + wait_.seconds;
    }
    task_->wait = std::move(wait_);
}

RoutineAwaiter RoutinePromise::await_transform(NextFrame) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Frame;
    return {task, std::move(wait)};
}

RoutineAwaiter RoutinePromise::await_transform(WaitSeconds w) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::ScaledTime;
    wait.seconds = w.seconds;
    return {task, std::move(wait)};
}

RoutineAwaiter RoutinePromise::await_transform(WaitSecondsUnscaled w) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::UnscaledTime;
    wait.seconds = w.seconds;
    return {task, std::move(wait)};
}

RoutineAwaiter RoutinePromise::await_transform(WaitUntil w) {
    return Condition(std::move(w.predicate));
}

RoutineAwaiter RoutinePromise::await_transform(WaitWhile w) {
    // Has to be caught before wrapping: the lambda below would make a non-empty condition, and
    // calling an empty predicate inside it throws.
    if (!w.predicate) return Condition({});
    return Condition([p = std::move(w.predicate)] { return !p(); });
}

RoutineAwaiter RoutinePromise::await_transform(Routine&& nested) {
    return {task, nested.release()};
}

RoutineAwaiter RoutinePromise::Condition(std::function<bool()> condition) {
    RoutineWait wait;
    wait.kind = RoutineWait::Kind::Condition;
    wait.condition = std::move(condition);
    return {task, std::move(wait)};
}

}  // namespace detail
}  // namespace engine
