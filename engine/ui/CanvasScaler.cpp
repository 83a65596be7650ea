// Scale factor computation.
#include "engine/ui/CanvasScaler.h"

#include <algorithm>
#include <cmath>

#include "engine/math/MathUtil.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Screen.h"

namespace engine {

// Turns the screen's size or density into one scale factor for the canvas on the same object.
// ComputeScaleFactor changes nothing, so Canvas::UpdateAll can call it on each placing pass and
// store the result itself, while Apply writes it directly when the scaler or its canvas is
// enabled.
ENGINE_TYPE_DEFINE(CanvasScaler, "Engine.CanvasScaler")

float CanvasScaler::ComputeScaleFactor() const {
    switch (scaleMode_) {
        case UiScaleMode::ConstantPixelSize:
            return scaleFactor_;
        case UiScaleMode::ConstantPhysicalSize:
            // Sprites are authored at 96 dpi.
            return Screen::dpi() / 96.0f;
        case UiScaleMode::ScaleWithScreenSize:
            break;
    }
    // Both sides are divisors below, and a negative ratio has no logarithm, so an unusable
    // reference means no scaling.
    if (referenceResolution_.x <= 0 || referenceResolution_.y <= 0) return 1;
    const float w = static_cast<float>(Screen::width()) / referenceResolution_.x;
    const float h = static_cast<float>(Screen::height()) / referenceResolution_.y;
    switch (matchMode_) {
        case ScreenMatchMode::Expand:
            // On a 1600x600 screen with an 800x600 reference, w is 2 and h is 1: Expand gives 1,
            // Shrink gives 2, and a match of 0.5 gives about 1.41.
            return std::min(w, h);
        case ScreenMatchMode::Shrink:
            return std::max(w, h);
        case ScreenMatchMode::MatchWidthOrHeight:
            break;
    }
    // In log space, so that halfway between a width twice and a height half as large is 1.
    const float blended = LerpUnclamped(std::log2(w), std::log2(h), Clamp01(match_));
    return std::exp2(blended);
}

void CanvasScaler::Apply() const {
    if (Canvas* canvas = GetComponent<Canvas>()) canvas->setScaleFactor(ComputeScaleFactor());
}

// The constant factor and the match mode keep their own values here. Fields are written without
// their setters, so a single NoteChange makes canvases get placed again.
void CanvasScaler::CopySettingsFrom(const CanvasScaler& other) {
    scaleMode_ = other.scaleMode_;
    referenceResolution_ = other.referenceResolution_;
    match_ = other.match_;
    referencePixelsPerUnit_ = other.referencePixelsPerUnit_;
    drawn::NoteChange();
}

void CanvasScaler::CloneInto(Component& copy, const CloneMap& map) const {
    Component::CloneInto(copy, map);
    auto& c = static_cast<CanvasScaler&>(copy);
    c.scaleMode_ = scaleMode_;
    c.scaleFactor_ = scaleFactor_;
    c.referenceResolution_ = referenceResolution_;
    c.matchMode_ = matchMode_;
    c.match_ = match_;
    c.referencePixelsPerUnit_ = referencePixelsPerUnit_;
}

}  // namespace engine
