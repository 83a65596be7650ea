// Where the game's portrait screen sits in a target (window or off-screen image): scaled to fit
// with its aspect kept, centred, the rest left as black bars. Pure arithmetic, so the mapping of
// pointer positions can be checked without a display.
#pragma once

#include <optional>

#include "engine/math/Vector2.h"

namespace engine {

struct Viewport {
    // In target pixels, origin top-left.
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;
    // Target pixels per screen pixel.
    float scale = 1;
    // The screen's size in screen pixels.
    float screenWidth = 0;
    float screenHeight = 0;

    // The largest centred rectangle of the screen's aspect inside the target.
    static Viewport Fit(float targetWidth, float targetHeight, float screenWidth, float screenHeight);

    // Screen point (origin bottom-left) to target pixel (origin top-left).
    Vector2 ScreenToTarget(Vector2 screen) const {
        return {x + screen.x * scale, y + (screenHeight - screen.y) * scale};
    }
    // Target pixel to screen point; nullopt outside the viewport (on a bar).
    std::optional<Vector2> TargetToScreen(Vector2 target) const;
    // The same, clamped to the screen's edges (for moves and releases that leave the picture).
    Vector2 TargetToScreenClamped(Vector2 target) const;
};

}  // namespace engine
