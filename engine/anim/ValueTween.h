// A tween of one value reached through a getter and a setter: from the value it finds when it
// starts (or a given start with From), to an end value (relative to the start with SetRelative).
// Incremental loops carry on from where the last loop ended.
#pragma once

#include <functional>

#include "engine/anim/Tween.h"
#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"

namespace engine {

inline float TweenLerp(float a, float b, float t) {
    return a + (b - a) * t;
}
inline Vector2 TweenLerp(Vector2 a, Vector2 b, float t) {
    return Vector2::LerpUnclamped(a, b, t);
}
inline Vector3 TweenLerp(const Vector3& a, const Vector3& b, float t) {
    return Vector3::LerpUnclamped(a, b, t);
}
inline Color TweenLerp(const Color& a, const Color& b, float t) {
    return Color::LerpUnclamped(a, b, t);
}

template <class T>
class ValueTween : public Tween {
  public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(const T&)>;

    ValueTween(Getter getter, Setter setter, T end, float duration)
        : Tween(duration), getter_(std::move(getter)), setter_(std::move(setter)), end_(end) {}

    // The end becomes start + end.
    ValueTween& SetRelative(bool relative = true) {
        relative_ = relative;
        return *this;
    }
    // Runs from this value to the current one, showing it at once.
    ValueTween& From(T start) {
        end_ = getter_();
        start_ = start;
        fromSet_ = true;
        relative_ = false;
        setter_(start_);
        return *this;
    }
    // Changes the end while running, keeping the start.
    void ChangeEnd(T end) { end_ = end; }
    const T& startValue() const { return start_; }
    const T& endValue() const { return end_; }

  protected:
    void Startup() override {
        if (!fromSet_) start_ = getter_();
        if (relative_) end_ = start_ + end_;
    }
    void Apply(float eased, int32_t loopIndex) override {
        if (targetGone()) return;
        const T span = end_ - start_;
        const T base = loopIndex > 0 ? start_ + span * static_cast<float>(loopIndex) : start_;
        setter_(TweenLerp(base, base + span, eased));
    }

  private:
    Getter getter_;
    Setter setter_;
    T start_{};
    T end_;
    bool relative_ = false;
    bool fromSet_ = false;
};

}  // namespace engine
