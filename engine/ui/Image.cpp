// Image fill and native size.
#include "engine/ui/Image.h"

#include "engine/math/MathUtil.h"
#include "engine/object/RectTransform.h"

namespace engine {

// Handles the parts of an image that depend on its sprite or fill: clamping the amount, taking the
// sprite's size, and limiting hits to the filled part.
ENGINE_TYPE_DEFINE(Image, "Engine.Image")

void Image::setFillAmount(float amount) {
    drawn::Set(fillAmount_, Clamp01(amount));
}

void Image::SetNativeSize() {
    RectTransform* rect = sceneObject()->rectTransform();
    if (rect == nullptr || !sprite_) return;
    // With both anchors at one point the size delta is the whole size; stretched anchors would add
    // the parent's size to it.
    rect->setAnchorMax(rect->anchorMin());
    rect->setSizeDelta(sprite_->rect.size());
}

bool Image::HitsLocalPoint(Vector2 local, const Rect& r) const {
    if (!UiGraphic::HitsLocalPoint(local, r)) return false;
    if (type_ != ImageType::Filled) return true;
    float along = 0;
    if (fillMethod_ == FillMethod::Horizontal) {
        along = r.width > 0 ? (local.x - r.xMin()) / r.width : 0;
    } else if (fillMethod_ == FillMethod::Vertical) {
        along = r.height > 0 ? (local.y - r.yMin()) / r.height : 0;
    } else {
        // Radial fills are not tested by shape: with an amount above 0 the whole rectangle takes
        // hits.
        return fillAmount_ > 0;
    }
    // Measures from the opposite edge: with amount 0.25, a point at 0.8 becomes 0.2 and hits.
    if (fillOrigin_ == 1) along = 1 - along;
    return along <= fillAmount_;
}

void Image::CloneInto(Component& copy, const CloneMap& map) const {
    UiGraphic::CloneInto(copy, map);
    auto& c = static_cast<Image&>(copy);
    c.sprite_ = sprite_;
    c.type_ = type_;
    c.fillMethod_ = fillMethod_;
    c.fillAmount_ = fillAmount_;
    c.fillOrigin_ = fillOrigin_;
    c.preserveAspect_ = preserveAspect_;
}

}  // namespace engine
