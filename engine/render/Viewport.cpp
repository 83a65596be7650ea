// Fitting the screen into a target.
#include "engine/render/Viewport.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The smaller ratio wins, so the whole screen fits. A 1280x720 screen in a 1920x1200 target gets
// scale 1.5, size 1920x1080 and y 60, a bar above and below. An empty size gives scale 0, which
// the conversions below test before dividing.
Viewport Viewport::Fit(float targetWidth, float targetHeight, float screenWidth, float screenHeight) {
    Viewport v;
    v.screenWidth = screenWidth;
    v.screenHeight = screenHeight;
    if (targetWidth <= 0 || targetHeight <= 0 || screenWidth <= 0 || screenHeight <= 0) {
        v.scale = 0;
        return v;
    }
    v.scale = std::min(targetWidth / screenWidth, targetHeight / screenHeight);
    // Whole pixels, so the bars have crisp edges and the picture does not shimmer on resize.
    v.width = std::round(screenWidth * v.scale);
    v.height = std::round(screenHeight * v.scale);
    v.x = std::floor((targetWidth - v.width) / 2);
    v.y = std::floor((targetHeight - v.height) / 2);
    return v;
}

std::optional<Vector2> Viewport::TargetToScreen(Vector2 target) const {
    if (scale <= 0) return std::nullopt;
    // The right and bottom edges are exclusive, so a point in the bars has no screen position.
    if (target.x < x || target.y < y || target.x >= x + width || target.y >= y + height) return std::nullopt;
    return TargetToScreenClamped(target);
}

Vector2 Viewport::TargetToScreenClamped(Vector2 target) const {
    if (scale <= 0) return {};
    const float sx = std::clamp((target.x - x) / scale, 0.0f, screenWidth);
    // Target y grows downwards and screen y upwards: the picture's top edge maps to screenHeight.
    const float sy = std::clamp(screenHeight - (target.y - y) / scale, 0.0f, screenHeight);
    return {sx, sy};
}

}  // namespace engine
