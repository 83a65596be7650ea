// The visible part of the desktop device stand-ins: a full-screen overlay canvas on the
// keep-alive scene, above every game canvas, built from plain engine widgets so the presenter
// draws it and the event system taps it (also headless and from scripts, by the stable object
// names given here). Widgets are placed by centre and size in units of a 1080 x 1920 screen.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "engine/object/Component.h"

namespace engine {

class Button;
class SceneObject;
class Text;

// The colours of the game's art, so the stand-ins look like part of it.
struct OverlayPalette {
    static constexpr Color ink() { return Color::FromBytes(45, 49, 66); }
    static constexpr Color dim() { return Color::FromBytes(45, 49, 66, 200); }
    static constexpr Color night() { return Color::FromBytes(20, 22, 30); }
    static constexpr Color cream() { return Color::FromBytes(255, 248, 236); }
    static constexpr Color paper() { return Color::FromBytes(255, 253, 248); }
    static constexpr Color line() { return Color::FromBytes(185, 178, 166); }
    static constexpr Color gold() { return Color::FromBytes(242, 179, 61); }
    static constexpr Color green() { return Color::FromBytes(63, 163, 77); }
    static constexpr Color red() { return Color::FromBytes(214, 69, 69); }
    static constexpr Color gray() { return Color::FromBytes(154, 160, 166); }
    static constexpr Color white() { return Color::white(); }
};

class DeviceOverlay : public Component {
    ENGINE_TYPE(DeviceOverlay, Component)
    DeviceOverlay() = default;

    // The root object's name of every dialog the stand-ins open ("device_overlay/close", ...).
    static constexpr const char* kObjectName = "device_overlay";
    static constexpr int32_t kSortingOrder = 32000;

    // A new overlay root named objectName whose backdrop covers the screen in that colour and
    // takes every tap, so nothing below it reacts (a clear colour: no backdrop, taps pass where
    // no widget is). A dialog opened over another one sorts above it. Null without a world.
    static DeviceOverlay* Open(const std::string& objectName, const Color& backdrop,
                               int32_t sortingOrder = kSortingOrder);

    // Widgets directly below the root.
    SceneObject* AddPanel(const std::string& name, Vector2 centre, Vector2 size, const Color& color);
    Text* AddText(const std::string& name, Vector2 centre, Vector2 size, const std::string& text,
                  int32_t fontSize, const Color& color);
    // A coloured button with its label in a child "label".
    Button* AddButton(const std::string& name, Vector2 centre, Vector2 size, const std::string& label,
                      const Color& color, std::function<void()> onClick);

    // Called each frame while the overlay is open.
    std::function<void()> onFrame;

    // Destroys the overlay at the end of the frame; nothing it holds is called after this.
    void Close();
    bool isClosing() const { return closing_; }

  protected:
    void Frame() override;

  private:
    bool closing_ = false;
};

}  // namespace engine
