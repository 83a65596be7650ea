// Common widget behaviour.
#include "engine/ui/UiGraphic.h"

#include "engine/object/RectTransform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"

namespace engine {

// Works out the colour a widget is drawn with, finds the canvas it belongs to and gives the
// default hit test.
ENGINE_TYPE_DEFINE(UiGraphic, "Engine.UiGraphic")

Color UiGraphic::tintedColor() const {
    return {color_.r * tint_.r, color_.g * tint_.g, color_.b * tint_.b, color_.a * tint_.a};
}

Color UiGraphic::drawnColor() const {
    const Color c = tintedColor();
    // Canvas groups scale only the alpha: a tinted alpha of 0.4 under groups worth 0.5 is drawn at
    // 0.2.
    return c.WithAlpha(c.a * CanvasGroup::AlphaOf(sceneObject()));
}

Canvas* UiGraphic::canvas() const {
    for (SceneObject* o = sceneObject(); o != nullptr; o = o->parent()) {
        // Skips the component lookup on objects whose flag rules it out.
        if (!o->everHeldMarkedComponent()) continue;
        // A disabled canvas is passed over and the search goes on upwards.
        if (Canvas* c = o->GetComponent<Canvas>(); c != nullptr && c->enabled()) return c;
    }
    return nullptr;
}

bool UiGraphic::HitsLocalPoint(Vector2 local, const Rect& r) const {
    // All four edges count as inside.
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

void UiGraphic::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<UiGraphic&>(copy);
    c.color_ = color_;
    c.tint_ = tint_;
    c.material_ = material_;
    c.raycastTarget_ = raycastTarget_;
}

}  // namespace engine
