// A sequence: tweens and callbacks on one timeline. Append puts a tween at the end, Join at the
// start of the last one added, Insert at a given time; intervals add empty time; callbacks run
// when the timeline passes their time going forwards. The sequence owns its tweens: they run only
// through it, and are killed with it. A sequence is itself a tween (loops, ease, delay, nesting).
#pragma once

#include <vector>

#include "engine/anim/Tween.h"

namespace engine {

class Sequence : public Tween {
  public:
    Sequence() : Tween(0) {}

    // Each returns the sequence; a tween already playing elsewhere, killed, or null is refused.
    Sequence& Append(const TweenPtr& tween);
    Sequence& Join(const TweenPtr& tween);
    Sequence& Insert(float at, const TweenPtr& tween);
    Sequence& Prepend(const TweenPtr& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& PrependInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);

    size_t itemCount() const { return items_.size(); }

  protected:
    void Apply(float eased, int32_t loopIndex) override;
    void Killed() override;

  private:
    struct Item {
        float start = 0;
        TweenPtr tween;
        Callback callback;
    };

    bool Adopt(const TweenPtr& tween);
    void Shift(float seconds);
    static float LengthOf(const Tween& tween);

    std::vector<Item> items_;
    float lastStart_ = 0;
    // Timeline time shown last, and the loop it was in.
    float shown_ = -1;
    int32_t shownLoop_ = -1;
    friend class TweenManager;
};

using SequencePtr = std::shared_ptr<Sequence>;

}  // namespace engine
