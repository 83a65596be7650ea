// Easing curves: progress in [0, 1] to eased progress (back and elastic curves overshoot).
#pragma once

#include <cstdint>

namespace engine {

enum class Ease : uint8_t {
    // The tween library's default ease (OutQuad).
    Unset,
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

// t outside [0, 1] is clamped; 0 maps to 0 and 1 to 1 for every ease.
float Evaluate(Ease ease, float t);

}  // namespace engine
