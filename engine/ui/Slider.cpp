// Slider value and pointer input.
#include "engine/ui/Slider.h"

#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/RectUtility.h"

namespace engine {

// Holds a value within limits and mirrors it in the anchors of a fill and a handle rectangle.
// Changes of the value or its limits go through Set, which cleans the value, stores it, redraws
// and then notifies. Pointer input takes the same path: a screen point becomes a fraction along
// the slider, then a value. Drawing goes the other way, from value to fraction to anchors.
ENGINE_TYPE_DEFINE(Slider, "Engine.Slider")

float Slider::Clean(float value) const {
    // Ordering the limits first lets the minimum be larger than the maximum.
    float v = Clamp(value, std::min(min_, max_), std::max(min_, max_));
    if (wholeNumbers_) v = std::round(v);
    return v;
}

void Slider::Set(float value, bool notify) {
    const float v = Clean(value);
    // Compared after cleaning, so with whole numbers a move from 3 to 3.2 raises no event.
    const bool changed = v != value_;
    value_ = v;
    // Needed even for an unchanged value, since new limits shift its fraction: 5 is halfway in 0
    // to 10 but a quarter of 0 to 20.
    ShowValue();
    if (changed && notify) onValueChanged.Invoke(v);
}

void Slider::setValue(float value) {
    Set(value, true);
}
void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

void Slider::setMinValue(float value) {
    min_ = value;
    // Passing the old value through Set again fits it to the new limit: a value of 3 becomes 5
    // when the minimum rises to 5, and listeners are told.
    Set(value_, true);
}

void Slider::setMaxValue(float value) {
    max_ = value;
    Set(value_, true);
}

void Slider::setWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    return min_ == max_ ? 0 : InverseLerp(min_, max_, value_);
}
void Slider::setNormalizedValue(float value) {
    setValue(Lerp(min_, max_, value));
}

void Slider::setFillRect(RectTransform* rect) {
    fill_ = rect;
    ShowValue();
}

void Slider::setHandleRect(RectTransform* rect) {
    handle_ = rect;
    ShowValue();
}

void Slider::ShowValue() {
    const float n = normalizedValue();
    const bool vertical =
        direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
    const bool reversed =
        direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    const int axis = vertical ? 1 : 0;
    // At a fraction of 0.25 the fill spans anchors 0 to 0.25, or 0.75 to 1 when reversed. The
    // handle has both anchors at one point, 0.25 or 0.75. Anchors on the other axis are kept.
    if (RectTransform* fill = fill_.get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        (axis ? lo.y : lo.x) = reversed ? 1 - n : 0;
        (axis ? hi.y : hi.x) = reversed ? 1 : n;
        fill->setAnchorMin(lo);
        fill->setAnchorMax(hi);
    }
    if (RectTransform* handle = handle_.get()) {
        Vector2 lo = handle->anchorMin(), hi = handle->anchorMax();
        const float at = reversed ? 1 - n : n;
        (axis ? lo.y : lo.x) = at;
        (axis ? hi.y : hi.x) = at;
        handle->setAnchorMin(lo);
        handle->setAnchorMax(hi);
    }
}

void Slider::SetFromPointer(const PointerEvent& event) {
    const RectTransform* rect = sceneObject()->rectTransform();
    // Checked for each event, so a drag stops having effect once the slider is blocked.
    if (rect == nullptr || !IsInteractable()) return;
    Vector2 local;
    if (!RectUtility::ScreenToLocal(*rect, event.position, event.pressHit.camera, local)) return;
    const Rect r = rect->rect();
    const bool vertical =
        direction_ == SliderDirection::BottomToTop || direction_ == SliderDirection::TopToBottom;
    const bool reversed =
        direction_ == SliderDirection::RightToLeft || direction_ == SliderDirection::TopToBottom;
    float n = vertical ? InverseLerp(r.yMin(), r.yMax(), local.y) : InverseLerp(r.xMin(), r.xMax(), local.x);
    // Mirrors ShowValue: a pointer at 0.2 of a reversed slider means 0.8, and the handle is then
    // drawn back at 0.2.
    if (reversed) n = 1 - n;
    setNormalizedValue(n);
}

void Slider::PointerDown(PointerEvent& event) {
    Selectable::PointerDown(event);
    SetFromPointer(event);
}

void Slider::Drag(PointerEvent& event) {
    SetFromPointer(event);
}

void Slider::CloneInto(Component& copy, const CloneMap& map) const {
    Selectable::CloneInto(copy, map);
    auto& c = static_cast<Slider&>(copy);
    // Copied straight into the fields rather than through Set, so cloning raises no event.
    c.value_ = value_;
    c.min_ = min_;
    c.max_ = max_;
    c.wholeNumbers_ = wholeNumbers_;
    c.direction_ = direction_;
    c.fill_ = map.Map(fill_);
    c.handle_ = map.Map(handle_);
}

}  // namespace engine
