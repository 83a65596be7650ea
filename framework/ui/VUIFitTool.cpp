// The safe-area fit tool.
#include "framework/ui/VUIFitTool.h"

#include <algorithm>
#include <string>

#include "engine/assets/ComponentProperties.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "framework/core/V.h"

namespace Lurix {

// Shifts a widget inward from one screen edge by the width of the strip outside the safe area.
// LateFrame starts a run of four passes whenever the orientation differs from the one last
// recorded; each pass reads the insets into members, and DoAdjust turns them into a canvas offset
// added to the starting position. Started must come first, since it finds the canvas, scaler and
// transform and records that position. SafeOffset computes its answer from a fresh measurement and
// leaves the stored state alone.
ENGINE_TYPE_DEFINE(VUIFitTool, "Lurix.VUIFitTool")

namespace {

struct Insets {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;
};

// Runs during static initialization; the bool exists to trigger the registration. A missing or
// non-integer fitSide leaves the default, Top.
[[maybe_unused]] const bool kProperties = [] {
    engine::ComponentProperties::Register(
        VUIFitTool::StaticType(),
        [](engine::Component& component, const engine::Json& properties, engine::SceneObject&) {
            auto& tool = static_cast<VUIFitTool&>(component);
            if (properties.contains("fitSide") && properties["fitSide"].is_number_integer()) {
                tool.fitSide = static_cast<VUIFitTool::Side>(properties["fitSide"].get<int32_t>());
            }
        });
    return true;
}();

const char* ScaleModeName(engine::UiScaleMode mode) {
    switch (mode) {
        case engine::UiScaleMode::ConstantPixelSize:
            return "ConstantPixelSize";
        case engine::UiScaleMode::ScaleWithScreenSize:
            return "ScaleWithScreenSize";
        case engine::UiScaleMode::ConstantPhysicalSize:
            return "ConstantPhysicalSize";
    }
    return "Unknown";
}

// The screen's insets outside its safe area, in pixels.
Insets ScreenInsets() {
    const engine::Rect safe = engine::Screen::safeArea();
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    // The safe rectangle's y counts from the bottom of the screen, so it is the bottom inset
    // itself. With height 2400 and a safe area 2240 high at y 60, the top inset is 2400 - 2240 -
    // 60 = 100.
    return Insets{safe.x, width - safe.width - safe.x, height - safe.height - safe.y, safe.y};
}

// The move, in canvas units, that keeps an object on that side inside the safe area.
engine::Vector2 OffsetFor(VUIFitTool::Side side, const engine::CanvasScaler& scaler, const Insets& insets,
                          float& realScale) {
    const engine::Vector2 reference = scaler.referenceResolution();
    const float widthScale = static_cast<float>(engine::Screen::width()) / reference.x;
    const float heightScale = static_cast<float>(engine::Screen::height()) / reference.y;
    const float match = std::clamp(scaler.matchWidthOrHeight(), 0.0f, 1.0f);
    // A linear blend: match 0 takes the width scale, 1 the height scale. A 1080 x 2400 screen on a
    // 1080 x 1920 reference with match 1 gives 1.25, so a top inset of 100 pixels becomes a move
    // of -80 units.
    realScale = widthScale + (heightScale - widthScale) * match;
    engine::Vector2 offset;
    switch (side) {
        case VUIFitTool::Side::Top:
            offset = {0, -insets.top};
            break;
        case VUIFitTool::Side::Right:
            offset = {-insets.right, 0};
            break;
        case VUIFitTool::Side::Bottom:
            offset = {0, insets.bottom};
            break;
        case VUIFitTool::Side::Left:
            offset = {insets.left, 0};
            break;
    }
    return realScale > 0 ? offset / realScale : offset;
}

}  // namespace

void VUIFitTool::Started() {
    _canvas = sceneObject()->GetComponentInParent<engine::Canvas>(true);
    _canvasScale = sceneObject()->GetComponentInParent<engine::CanvasScaler>(true);
    _rectTransform = sceneObject()->rectTransform();
    if (_rectTransform) _originAnchoredPosition = _rectTransform->anchoredPosition();
}

void VUIFitTool::LateFrame() {
    const engine::ScreenOrientation orientation = engine::Screen::orientation();
    // The recorded orientation is empty at first, so the first call starts a run as well. No new
    // run starts while passes remain.
    if (_currentOrientation != orientation && _adjustCount <= 0) {
        _adjustCount = 4;
        _adjustStartFrame = engine::Time::frameCount();
    }
    if (_adjustCount <= 0) return;
    // Passes fall 0, 10, 20 and 30 frames after the start, so insets that change shortly after a
    // rotation are still picked up.
    if ((engine::Time::frameCount() - _adjustStartFrame) % 10 != 0) return;
    // Recorded on the last pass; this is what stops the next frame from starting another run.
    if (--_adjustCount == 0) _currentOrientation = orientation;
    ReadInsets();
    DoAdjust();
}

void VUIFitTool::ReadInsets() {
    const Insets insets = ScreenInsets();
    _offsetLeft = insets.left;
    _offsetRight = insets.right;
    _offsetBottom = insets.bottom;
    _offsetTop = insets.top;
}

engine::Vector2 VUIFitTool::SafeOffset() const {
    if (!_canvasScale || _canvasScale->scaleMode() != engine::UiScaleMode::ScaleWithScreenSize) return {};
    float scale = 1;
    return OffsetFor(fitSide, *_canvasScale, ScreenInsets(), scale);
}

// Dereferences the scaler unchecked: DoAdjust calls it after its null tests.
engine::Vector2 VUIFitTool::Offset() {
    const engine::Vector2 reference = _canvasScale->referenceResolution();
    _widthScale = static_cast<float>(engine::Screen::width()) / reference.x;
    _heightScale = static_cast<float>(engine::Screen::height()) / reference.y;
    return OffsetFor(fitSide, *_canvasScale, Insets{_offsetLeft, _offsetRight, _offsetTop, _offsetBottom},
                     _realScale);
}

void VUIFitTool::DoAdjust() {
    if (!_canvas) {
        V::LogError("在父节点中找不到 Canvas组件,无法执行适配逻辑……");
        return;
    }
    if (!_canvasScale) {
        V::LogError("在父节点中找不到 CanvasScale组件,无法执行适配逻辑……");
        return;
    }
    if (!_rectTransform) return;
    engine::Vector2 offset;
    if (_canvasScale->scaleMode() == engine::UiScaleMode::ScaleWithScreenSize) {
        offset = Offset();
    } else {
        V::LogWarning(std::string("当前不支持 ") + ScaleModeName(_canvasScale->scaleMode()) + "的适配方案……");
    }
    // Added to the starting position, not the current one, so repeated passes don't accumulate.
    // Under another scale mode the offset stays zero and the widget returns to its start.
    _rectTransform->setAnchoredPosition(_originAnchoredPosition + offset);
}

void VUIFitTool::Destroyed() {
    if (_rectTransform && !_rectTransform->isDestroyed())
        _rectTransform->setAnchoredPosition(_originAnchoredPosition);
}

void VUIFitTool::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    // Just the setting is copied; the copy finds its own canvas, transform and starting position
    // in Started.
    static_cast<VUIFitTool&>(copy).fitSide = fitSide;
}

}  // namespace Lurix
