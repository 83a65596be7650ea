// Keeps a widget that hugs one screen edge clear of the unsafe strip along that edge: a few
// measurements after it starts and after every change of orientation, each from the widget's
// starting position, and the widget put back when the tool goes.
#pragma once

#include <cstdint>
#include <optional>

#include "engine/math/Vector2.h"
#include "engine/object/Component.h"
#include "engine/ui/Screen.h"

namespace engine {
class Canvas;
class CanvasScaler;
class RectTransform;
}  // namespace engine

namespace Lurix {

class VUIFitTool : public engine::Component {
    ENGINE_TYPE(VUIFitTool, engine::Component)

  public:
    enum class Side : int32_t { Top = 0, Right = 1, Bottom = 2, Left = 3 };

    VUIFitTool() = default;

    Side fitSide = Side::Top;

    // Applies the current offsets.
    void DoAdjust();
    // What the tool adds to the authored position on the current screen, in canvas units; zero
    // before it has started. An animation that moves the object adds it to its ends.
    engine::Vector2 SafeOffset() const;

  protected:
    void Started() override;
    void LateFrame() override;
    void Destroyed() override;
    void CloneInto(engine::Component& copy, const engine::CloneMap& map) const override;

  private:
    // The screen's insets outside its safe area, in pixels.
    void ReadInsets();
    // The offset for the insets read, by the canvas scaler's scale.
    engine::Vector2 Offset();
    // Unset until the first run has completed.
    std::optional<engine::ScreenOrientation> _currentOrientation;
    engine::Vector2 _originAnchoredPosition;
    engine::Canvas* _canvas = nullptr;
    engine::CanvasScaler* _canvasScale = nullptr;
    engine::RectTransform* _rectTransform = nullptr;
    float _widthScale = 1;
    float _heightScale = 1;
    float _realScale = 1;
    int32_t _adjustCount = 0;
    int32_t _adjustStartFrame = 0;
    float _offsetLeft = 0;
    float _offsetRight = 0;
    float _offsetTop = 0;
    float _offsetBottom = 0;
};

}  // namespace Lurix
