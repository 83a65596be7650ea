// Rotation tweens of a transform, the short way or through the Euler angles as given.
#pragma once

#include <cstdint>
#include <functional>

#include "engine/anim/Tween.h"
#include "engine/math/Quaternion.h"
#include "engine/math/Vector3.h"

namespace engine {

// A rotation tween: Fast takes the shortest way (quaternions), Beyond360 turns through the
// Euler angles as given, so 0 to 720 turns twice.
enum class RotateMode : uint8_t { Fast, Beyond360 };

class RotationTween : public Tween {
  public:
    using Getter = std::function<Quaternion()>;
    using Setter = std::function<void(const Quaternion&)>;

    RotationTween(Getter getter, Setter setter, Vector3 endEuler, float duration, RotateMode mode)
        : Tween(duration),
          getter_(std::move(getter)),
          setter_(std::move(setter)),
          endEuler_(endEuler),
          mode_(mode) {}

  protected:
    void Startup() override {
        start_ = getter_();
        startEuler_ = start_.eulerAngles();
        end_ = Quaternion::Euler(endEuler_);
    }
    void Apply(float eased, int32_t loopIndex) override {
        (void)loopIndex;
        if (targetGone()) return;
        if (mode_ == RotateMode::Fast) {
            setter_(Quaternion::SlerpUnclamped(start_, end_, eased));
        } else {
            setter_(Quaternion::Euler(Vector3::LerpUnclamped(startEuler_, endEuler_, eased)));
        }
    }

  private:
    Getter getter_;
    Setter setter_;
    Vector3 endEuler_;
    RotateMode mode_;
    Quaternion start_;
    Quaternion end_;
    Vector3 startEuler_;
};

}  // namespace engine
