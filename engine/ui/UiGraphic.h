// The base of every drawn widget: a colour, a material name, and whether it takes raycasts.
// Drawn widgets are what pointer raycasts hit.
#pragma once

#include <string>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/object/DrawnVersion.h"

namespace engine {

class Canvas;

class UiGraphic : public Component {
    ENGINE_TYPE(UiGraphic, Component)
    UiGraphic() = default;

    const Color& color() const { return color_; }
    virtual void setColor(const Color& color) { drawn::Set(color_, color); }
    float alpha() const { return color_.a; }
    void setAlpha(float alpha) { setColor(color_.WithAlpha(alpha)); }
    bool raycastTarget() const { return raycastTarget_; }
    void setRaycastTarget(bool on) { raycastTarget_ = on; }
    // Empty means the default material.
    const std::string& material() const { return material_; }
    void setMaterial(std::string material) { drawn::Set(material_, std::move(material)); }

    // The state tint a button puts on its graphic (white when none): a disabled or pressed button
    // shows it without changing the colour the game set.
    const Color& tint() const { return tint_; }
    void setTint(const Color& tint) { drawn::Set(tint_, tint); }
    // The colour multiplied by the tint.
    Color tintedColor() const;
    // The tinted colour as drawn: alpha multiplied by the canvas groups above.
    Color drawnColor() const;
    // The nearest enabled canvas on this object or above it.
    Canvas* canvas() const;
    // Whether a point in the rectangle's local space hits this widget, given the rectangle; the
    // whole rectangle by default.
    virtual bool HitsLocalPoint(Vector2 local, const Rect& rect) const;

  protected:
    void CloneInto(Component& copy, const CloneMap& map) const override;

  private:
    Color color_ = Color::white();
    Color tint_ = Color::white();
    std::string material_;
    bool raycastTarget_ = true;
};

}  // namespace engine
