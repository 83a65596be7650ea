// Clips what lies below it to its rectangle alone, for drawing and for pointer hits, and gives
// that rectangle in world space for effects (particles) that clip themselves.
#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Component.h"

namespace engine {

class RectMask : public Component {
    ENGINE_TYPE(RectMask, Component)
    RectMask() = default;

    // The rectangle in world space (x, y of its corners).
    Rect worldClipRect() const;
};

}  // namespace engine
