// Clips what lies below it to its own rectangle, for drawing and for pointer hits. Mask clips
// by its graphic (drawn or not); RectMask by its rectangle alone and gives a clip rectangle
// that particle effects can use.
#pragma once

#include "engine/math/Rect.h"
#include "engine/object/Component.h"

namespace engine {

class Mask : public Component {
    ENGINE_TYPE(Mask, Component)
    Mask() = default;

    bool showMaskGraphic() const { return showMaskGraphic_; }
    void setShowMaskGraphic(bool on) { showMaskGraphic_ = on; }

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    bool showMaskGraphic_ = true;
};

class RectMask : public Component {
    ENGINE_TYPE(RectMask, Component)
    RectMask() = default;

    // The rectangle in world space (x, y of its corners).
    Rect worldClipRect() const;
};

}  // namespace engine
