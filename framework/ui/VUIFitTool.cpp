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

ENGINE_TYPE_DEFINE(VUIFitTool, "Lurix.VUIFitTool")

namespace {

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

}  // namespace

void VUIFitTool::Started() {
    _canvas = sceneObject()->GetComponentInParent<engine::Canvas>(true);
    _canvasScale = sceneObject()->GetComponentInParent<engine::CanvasScaler>(true);
    _rectTransform = sceneObject()->rectTransform();
    if (_rectTransform) _originAnchoredPosition = _rectTransform->anchoredPosition();
}

void VUIFitTool::LateFrame() {
    const engine::ScreenOrientation orientation = engine::Screen::orientation();
    if (_currentOrientation != orientation && _adjustCount <= 0) {
        _adjustCount = 4;
        _adjustStartFrame = engine::Time::frameCount();
    }
    if (_adjustCount <= 0) return;
    if ((engine::Time::frameCount() - _adjustStartFrame) % 10 != 0) return;
    if (--_adjustCount == 0) _currentOrientation = orientation;
    const engine::Rect safe = engine::Screen::safeArea();
    const auto width = static_cast<float>(engine::Screen::width());
    const auto height = static_cast<float>(engine::Screen::height());
    _offsetLeft = safe.x;
    _offsetRight = width - safe.width - safe.x;
    _offsetBottom = safe.y;
    _offsetTop = height - safe.height - safe.y;
    DoAdjust();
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
        const engine::Vector2 reference = _canvasScale->referenceResolution();
        _widthScale = static_cast<float>(engine::Screen::width()) / reference.x;
        _heightScale = static_cast<float>(engine::Screen::height()) / reference.y;
        const float match = std::clamp(_canvasScale->matchWidthOrHeight(), 0.0f, 1.0f);
        _realScale = _widthScale + (_heightScale - _widthScale) * match;
        switch (fitSide) {
            case Side::Top:
                offset = {0, -_offsetTop};
                break;
            case Side::Right:
                offset = {-_offsetRight, 0};
                break;
            case Side::Bottom:
                offset = {0, _offsetBottom};
                break;
            case Side::Left:
                offset = {_offsetLeft, 0};
                break;
        }
        if (_realScale > 0) offset = offset / _realScale;
    } else {
        V::LogWarning(std::string("当前不支持 ") + ScaleModeName(_canvasScale->scaleMode()) + "的适配方案……");
    }
    _rectTransform->setAnchoredPosition(_originAnchoredPosition + offset);
}

void VUIFitTool::Destroyed() {
    if (_rectTransform && !_rectTransform->isDestroyed())
        _rectTransform->setAnchoredPosition(_originAnchoredPosition);
}

void VUIFitTool::CloneInto(engine::Component& copy, const engine::CloneMap& map) const {
    engine::Component::CloneInto(copy, map);
    static_cast<VUIFitTool&>(copy).fitSide = fitSide;
}

}  // namespace Lurix
