// Sequence timeline.
#include "engine/anim/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/TweenManager.h"
#include "engine/math/MathUtil.h"

namespace engine {

float Sequence::LengthOf(const Tween& tween) {
    // Endless loops inside a sequence count as one loop.
    const float full = tween.loops_ < 0 ? tween.duration_ : tween.fullDuration();
    // The delay counts as part of the span: a 0.5 s tween played once after a 0.25 s delay takes
    // up 0.75 s.
    return tween.delay_ + full;
}

// Takes over a tween, or refuses it before touching anything. The tween must leave the manager,
// since from here on only Apply may advance it. Once the sequence has started its layout is fixed.
bool Sequence::Adopt(const TweenPtr& tween) {
    if (!tween || !tween->isActive() || tween->inSequence_ || tween.get() == this) return false;
    if (started_) return false;
    TweenManager::Current().Release(tween.get());
    tween->inSequence_ = true;
    tween->playing_ = true;
    return true;
}

Sequence& Sequence::Insert(float at, const TweenPtr& tween) {
    if (!Adopt(tween)) return *this;
    at = std::max(0.0f, at);
    items_.push_back({at, tween, nullptr});
    lastStart_ = at;
    // Grows only when the tween ends past the current end. Appending 1 s and 2 s tweens and then
    // joining a 3 s one gives starts 0, 1, 1 and a duration of 4.
    duration_ = std::max(duration_, at + LengthOf(*tween));
    return *this;
}

Sequence& Sequence::Append(const TweenPtr& tween) {
    return Insert(duration_, tween);
}

Sequence& Sequence::Join(const TweenPtr& tween) {
    return Insert(lastStart_, tween);
}

Sequence& Sequence::Prepend(const TweenPtr& tween) {
    if (!tween || !tween->isActive() || tween->inSequence_ || started_) return *this;
    // Moves everything later to open a gap, then fills it at 0: a 0.5 s tween put before items at
    // 0 and 1 leaves those at 0.5 and 1.5.
    Shift(LengthOf(*tween));
    return Insert(0, tween);
}

Sequence& Sequence::AppendInterval(float seconds) {
    // Empty time is no item; it just moves the end, where the next Append starts.
    if (!started_) duration_ += std::max(0.0f, seconds);
    return *this;
}

Sequence& Sequence::PrependInterval(float seconds) {
    if (!started_) Shift(std::max(0.0f, seconds));
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    return InsertCallback(duration_, std::move(callback));
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    if (started_ || !callback) return *this;
    at = std::max(0.0f, at);
    items_.push_back({at, nullptr, std::move(callback)});
    // lastStart_ stays as it is, so a Join after a callback still lines up with the last tween.
    duration_ = std::max(duration_, at);
    return *this;
}

void Sequence::Killed() {
    for (const Item& item : items_) {
        if (item.tween) item.tween->Kill(false);
    }
}

void Sequence::Shift(float seconds) {
    for (Item& item : items_) item.start += seconds;
    lastStart_ += seconds;
    duration_ += seconds;
}

void Sequence::Apply(float eased, int32_t loopIndex) {
    (void)loopIndex;
    const float time = eased * duration_;
    const int32_t loop = shownLoopIndex();
    const bool newLoop = loop != shownLoop_;
    const bool yoyoBack = loopType() == LoopType::Yoyo && loop % 2 == 1;
    float previous = shown_;
    // A new loop begins from a point outside the timeline. Callbacks fire only when their time is
    // greater than previous, so starting from 0 would miss one placed at 0.
    if (newLoop) previous = yoyoBack ? duration_ + 1 : -1;
    const bool forwards = time >= previous;
    shown_ = time;
    shownLoop_ = loop;
    // Callbacks run below may reach back into this sequence; the copy keeps the iteration valid
    // and its tweens alive.
    std::vector<Item> items = items_;
    if (newLoop && loop > 0 && loopType() != LoopType::Yoyo) {
        // A restarted loop begins from the start: show every start, latest first.
        for (auto it = items.rbegin(); it != items.rend(); ++it) {
            if (it->tween && it->tween->started_) {
                // Clearing the flag lets onComplete run again in the new loop. Going latest first
                // leaves the earliest tween's start value showing when several drive the same
                // target.
                it->tween->complete_ = false;
                it->tween->position_ = 0;
                it->tween->ShowAt(0);
            }
        }
    }
    // Backwards, later items first, so the earlier ones' values end up shown.
    if (!forwards) std::reverse(items.begin(), items.end());
    for (const Item& item : items) {
        // A callback from an earlier item may have killed the sequence, so this is checked before
        // every item.
        if (!isActive()) return;
        if (item.callback) {
            // The range leaves out previous and includes time, so steps that follow on from each
            // other fire a callback once: going 0.9 to 1.1 fires one at 1.0, and the next step
            // starts from 1.1.
            if (forwards && previous < item.start && item.start <= time) item.callback();
            continue;
        }
        Tween& t = *item.tween;
        if (!t.active_) continue;
        if (t.targetGone()) {
            t.Kill(false);
            continue;
        }
        const float length = LengthOf(t);
        // Only items whose span meets the stretch of timeline just passed.
        const float lo = std::min(previous, time);
        const float hi = std::max(previous, time);
        // A long frame can jump over a whole tween; testing the stretch passed, not just the
        // current time, still brings that tween to its end.
        if (item.start > hi || item.start + length < lo) continue;
        const float local = Clamp(time - item.start, 0.0f, length);
        // For a tween at 1 with a 0.2 s delay, time 1.4 gives local 0.4 and inner 0.2; during the
        // delay inner stays 0.
        const float inner = std::max(0.0f, local - t.delay_);
        // Comes only once the timeline first meets the tween's span, not when the tween is added.
        t.EnsureStarted();
        const float full = t.loops_ < 0 ? t.duration_ : t.fullDuration();
        const bool wasComplete = t.complete_;
        t.MoveTo(std::min(inner, full));
        // Completion is reported only when moving forwards and only on the step that gets there;
        // moving back inside the span clears the flag, so a later forward pass reports it again.
        if (!wasComplete && inner >= full && forwards) {
            t.complete_ = true;
            if (t.onComplete_) t.onComplete_();
        } else if (inner < full) {
            t.complete_ = false;
        }
    }
}

}  // namespace engine
