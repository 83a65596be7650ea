// Tween timing: delay, loops, direction, completion.
#include "engine/anim/Tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/math/MathUtil.h"

namespace engine {

// Moves a position along the whole run of loops and shows the matching eased state. Advance drives
// it: it uses up the delay, starts the tween once, and passes the new position to MoveTo, which
// shows it and runs the callbacks; reaching the end leads to Finish. Position counts seconds over
// all loops without the delay. Callbacks may kill the tween, so the stepping code checks active_
// again after running them.
Tween::Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = seconds < 0 ? 0 : seconds;
    // Once the tween has started, a new delay only matters after the next Rewind or Restart.
    if (!started_) delayLeft_ = delay_;
    return *this;
}

Tween& Tween::SetLoops(int32_t loops, LoopType type) {
    // Any negative count means endless and is stored as -1; 0 is raised to 1.
    loops_ = loops < 0 ? -1 : (loops == 0 ? 1 : loops);
    loopType_ = type;
    return *this;
}

Tween& Tween::SetUnscaled(bool unscaled) {
    unscaled_ = unscaled;
    return *this;
}

Tween& Tween::SetAutoKill(bool autoKill) {
    autoKill_ = autoKill;
    return *this;
}

Tween& Tween::SetSpeed(float speed) {
    speed_ = speed < 0 ? 0 : speed;
    return *this;
}

Tween& Tween::SetTarget(const Object* target) {
    // The plain pointer serves for comparing identity, even after the object is gone, and must not
    // be dereferenced. The handle tells whether the object still exists, and hasTarget_ separates
    // a lost target from none.
    targetKey_ = target;
    hasTarget_ = target != nullptr;
    target_ = const_cast<Object*>(target);
    return *this;
}

Tween& Tween::SetId(std::string id) {
    id_ = std::move(id);
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    onStart_ = std::move(callback);
    return *this;
}
Tween& Tween::OnUpdate(Callback callback) {
    onUpdate_ = std::move(callback);
    return *this;
}
Tween& Tween::OnStepComplete(Callback callback) {
    onStepComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnComplete(Callback callback) {
    onComplete_ = std::move(callback);
    return *this;
}
Tween& Tween::OnKill(Callback callback) {
    onKill_ = std::move(callback);
    return *this;
}

float Tween::fullDuration() const {
    return loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
}

int32_t Tween::completedLoops() const {
    // With no duration there is no position to divide, so all loops count as done at completion,
    // and an endless tween counts one.
    if (duration_ <= 0) return complete_ ? std::max(loops_, 1) : 0;
    // The small addition counts a loop whose end was missed by rounding. Duration 2 at position 5
    // gives floor(2.5) = 2.
    return static_cast<int32_t>(std::floor(position_ / duration_ + 1e-6f));
}

void Tween::Play() {
    if (active_) playing_ = true;
}

void Tween::Pause() {
    if (active_) playing_ = false;
}

void Tween::PlayForward() {
    if (!active_) return;
    backwards_ = false;
    complete_ = false;
    playing_ = true;
}

void Tween::PlayBackwards() {
    if (!active_) return;
    backwards_ = true;
    complete_ = false;
    playing_ = true;
}

void Tween::Rewind() {
    if (!active_) return;
    position_ = 0;
    // Before the start there are no captured start values to show. started_ stays set, so a
    // restarted tween runs neither Startup nor on-start again.
    if (started_) ShowAt(0);
    delayLeft_ = delay_;
    complete_ = false;
    backwards_ = false;
    playing_ = false;
}

void Tween::Restart() {
    if (!active_) return;
    Rewind();
    playing_ = true;
}

void Tween::Goto(float position, bool andPlay) {
    if (!active_) return;
    EnsureStarted();
    delayLeft_ = 0;
    const float full = fullDuration();
    position_ = std::isinf(full) ? std::max(0.0f, position) : Clamp(position, 0.0f, full);
    complete_ = false;
    // Shows the state directly, without MoveTo, so a jump runs no update or step callbacks.
    ShowAt(position_);
    playing_ = andPlay;
}

void Tween::Complete() {
    if (!active_ || complete_) return;
    EnsureStarted();
    delayLeft_ = 0;
    if (loops_ < 0) {
        // The end of the loop it is in.
        const float loop = duration_ > 0 ? std::floor(position_ / duration_) : 0;
        // Duration 2 at position 5 is in loop 2, so it goes to (2 + 1) * 2 = 6.
        position_ = (loop + 1) * duration_;
    } else {
        position_ = fullDuration();
    }
    ShowAt(position_);
    Finish();
}

void Tween::Kill(bool complete) {
    if (!active_) return;
    if (complete) Complete();
    // Complete may already have killed the tween through auto-kill, and on-kill must not run
    // twice.
    if (!active_) return;
    // Cleared before the callback, so a Kill from inside it returns at once.
    active_ = false;
    playing_ = false;
    if (onKill_) {
        const Callback callback = std::move(onKill_);
        callback();
    }
    Killed();
}

void Tween::EnsureStarted() {
    if (started_) return;
    // Set first, so that a callback which calls Goto or Complete does not start the tween again.
    started_ = true;
    Startup();
    if (onStart_) onStart_();
}

void Tween::ShowAt(float position) {
    int32_t loop = 0;
    float local = position;
    if (duration_ > 0) {
        loop = static_cast<int32_t>(std::floor(position / duration_));
        local = position - static_cast<float>(loop) * duration_;
        // The very end of a loop shows that loop's end, not the next loop's start.
        if (loop > 0 && local <= 1e-6f) {
            --loop;
            local = duration_;
        }
        if (loops_ > 0 && loop >= loops_) {
            loop = loops_ - 1;
            local = duration_;
        }
    }
    shownLoopIndex_ = loop;
    float t = duration_ > 0 ? local / duration_ : 1.0f;
    // The flip comes before easing, so an odd loop retraces the same eased curve: a quarter of the
    // way in, it shows the curve at 0.75.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) t = 1 - t;
    Apply(Evaluate(ease_, t), loopType_ == LoopType::Incremental ? loop : 0);
}

void Tween::MoveTo(float target) {
    const int32_t loopsBefore = completedLoops();
    position_ = target;
    ShowAt(position_);
    if (!active_) return;
    if (onUpdate_) onUpdate_();
    if (!active_) return;
    const int32_t loopsAfter = completedLoops();
    // Runs once per move, however many loops were crossed, and in either direction.
    if (loopsAfter != loopsBefore && onStepComplete_) onStepComplete_();
}

void Tween::Advance(float dt) {
    if (!active_ || !playing_) return;
    if (targetGone()) {
        Kill(false);
        return;
    }
    // Speed applies to the delay as well as to the motion.
    dt *= speed_;
    if (delayLeft_ > 0) {
        delayLeft_ -= dt;
        if (delayLeft_ > 0) return;
        // The overshoot goes into the motion: 0.1 left of the delay and a step of 0.15 move the
        // tween by 0.05.
        dt = -delayLeft_;
        delayLeft_ = 0;
    }
    EnsureStarted();
    if (!active_) return;
    const float full = fullDuration();
    if (backwards_) {
        const float next = std::max(0.0f, position_ - dt);
        MoveTo(next);
        // Reaching the start backwards only pauses: no on-complete and no auto-kill.
        if (active_ && next <= 0) playing_ = false;
        return;
    }
    const float next = std::isinf(full) ? position_ + dt : std::min(full, position_ + dt);
    MoveTo(next);
    if (active_ && !std::isinf(full) && next >= full) Finish();
}

void Tween::Finish() {
    complete_ = true;
    playing_ = false;
    if (onComplete_) onComplete_();
    if (active_ && autoKill_ && !inSequence_) Kill(false);
}

}  // namespace engine
