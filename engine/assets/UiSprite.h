// A sprite as a widget sees it: a named region of a texture with its pixel size, nine-slice
// border and pixels per unit. The asset loader makes these from sprite atlases. A sprite handed out
// (held const, as UiSpritePtr) is not changed: another picture is another sprite.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/math/Vector4.h"

namespace engine {

struct UiSprite {
    std::string name;
    std::string textureName;
    // In texture pixels.
    Rect rect;
    // Left, bottom, right, top, in pixels.
    Vector4 border;
    float pixelsPerUnit = 100;
};

using UiSpritePtr = std::shared_ptr<const UiSprite>;

}  // namespace engine
