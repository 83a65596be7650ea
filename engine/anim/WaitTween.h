// A tween of nothing but time: delayed calls and waits.
#pragma once

#include "engine/anim/Tween.h"

namespace engine {

class WaitTween : public Tween {
  public:
    explicit WaitTween(float duration) : Tween(duration) {}

  protected:
    void Apply(float eased, int32_t loopIndex) override {
        (void)eased;
        (void)loopIndex;
    }
};

}  // namespace engine
