// A tween that hands its eased progress to a callback each step (number rolls, text reveals,
// custom effects).
#pragma once

#include <functional>

#include "engine/anim/Tween.h"

namespace engine {

class ProgressTween : public Tween {
  public:
    ProgressTween(std::function<void(float)> step, float duration)
        : Tween(duration), step_(std::move(step)) {}

  protected:
    void Apply(float eased, int32_t loopIndex) override {
        (void)loopIndex;
        if (!targetGone()) step_(eased);
    }

  private:
    std::function<void(float)> step_;
};

}  // namespace engine
