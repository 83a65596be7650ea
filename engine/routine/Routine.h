// Routines: functions that run over several frames as C++20 coroutines. A function returning
// engine::Routine may co_await NextFrame{}, WaitSeconds{s}, WaitSecondsUnscaled{s}, WaitUntil{pred},
// WaitWhile{pred}, another Routine (run to its end first), or anything with `bool isDone() const`,
// by reference or through a std::shared_ptr. A RoutineScheduler runs them.
#pragma once

#include <concepts>
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace engine {

// Continues in the next frame's routine phase.
struct NextFrame {};
// Continues once this much scaled time has passed (never while the time scale is 0); at least a frame.
struct WaitSeconds {
    float seconds = 0;
};
// Continues once this much unscaled time has passed; at least a frame.
struct WaitSecondsUnscaled {
    float seconds = 0;
};
// Continues at once when the predicate already holds, else in the first frame it holds.
struct WaitUntil {
    std::function<bool()> predicate;
};
// Continues at once when the predicate is already false, else in the first frame it is false.
struct WaitWhile {
    std::function<bool()> predicate;
};

// Anything a routine can wait on by polling (web requests, loads).
template <class T>
concept Completable = requires(const T& t) {
    { t.isDone() } -> std::convertible_to<bool>;
};

class Routine;

namespace detail {

struct RoutineTask;
struct RoutinePromise;

struct RoutineWait {
    enum class Kind : uint8_t { None, Frame, ScaledTime, UnscaledTime, Condition, Child };
    Kind kind = Kind::None;
    // The frame the routine suspended in; nothing resumes before the next one.
    int32_t frame = 0;
    double seconds = 0;
    double until = 0;
    std::function<bool()> condition;
};

// What every co_await in a routine becomes. Holds a nested routine until it is handed to the task.
class RoutineAwaiter {
  public:
    RoutineAwaiter(RoutineTask* task, RoutineWait wait) : task_(task), wait_(std::move(wait)) {}
    RoutineAwaiter(RoutineTask* task, std::coroutine_handle<RoutinePromise> child);
    RoutineAwaiter(RoutineAwaiter&& other) noexcept;
    RoutineAwaiter(const RoutineAwaiter&) = delete;
    RoutineAwaiter& operator=(const RoutineAwaiter&) = delete;
    RoutineAwaiter& operator=(RoutineAwaiter&&) = delete;
    ~RoutineAwaiter();

    bool await_ready();
    void await_suspend(std::coroutine_handle<> self);
    void await_resume() const noexcept {}

  private:
    RoutineTask* task_;
    RoutineWait wait_;
    std::coroutine_handle<RoutinePromise> child_;
};

}  // namespace detail

// The return type of a routine function. Owns the coroutine until a scheduler takes it; a
// routine never handed to a scheduler is destroyed without having run.
class Routine {
  public:
    using promise_type = detail::RoutinePromise;
    using Handle = std::coroutine_handle<promise_type>;

    Routine() = default;
    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    Routine& operator=(const Routine&) = delete;
    ~Routine();

    bool valid() const { return static_cast<bool>(handle_); }
    // Gives up the coroutine to whoever will run and destroy it.
    Handle release() { return std::exchange(handle_, {}); }

  private:
    friend struct detail::RoutinePromise;
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

namespace detail {

struct RoutinePromise {
    RoutineTask* task = nullptr;
    std::exception_ptr error;

    Routine get_return_object() { return Routine(Routine::Handle::from_promise(*this)); }
    // Suspended at the start, so the scheduler decides when it first runs.
    std::suspend_always initial_suspend() noexcept { return {}; }
    // Suspended at the end, so the scheduler sees it finish and destroys it.
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept { error = std::current_exception(); }

    RoutineAwaiter await_transform(NextFrame);
    RoutineAwaiter await_transform(WaitSeconds wait);
    RoutineAwaiter await_transform(WaitSecondsUnscaled wait);
    RoutineAwaiter await_transform(WaitUntil wait);
    RoutineAwaiter await_transform(WaitWhile wait);
    RoutineAwaiter await_transform(Routine&& nested);
    RoutineAwaiter await_transform(Routine& nested) { return await_transform(std::move(nested)); }

    template <class T>
    requires Completable<std::remove_cvref_t<T>> RoutineAwaiter await_transform(T&& awaited) {
        if constexpr (std::is_lvalue_reference_v<T>) {
            // A named object outlives the wait: it lives in the routine or with its caller.
            const auto* target = &awaited;
            return Condition([target] { return static_cast<bool>(target->isDone()); });
        } else {
            auto held = std::make_shared<std::remove_cvref_t<T>>(std::forward<T>(awaited));
            return Condition([held] { return static_cast<bool>(held->isDone()); });
        }
    }
    template <class T>
    requires Completable<T> RoutineAwaiter await_transform(const std::shared_ptr<T>& awaited) {
        return Condition([awaited] { return !awaited || static_cast<bool>(awaited->isDone()); });
    }

  private:
    RoutineAwaiter Condition(std::function<bool()> condition);
};

}  // namespace detail

}  // namespace engine
