// One reward entry shown as an item icon and "x" with its count, taken from the component pool
// (the template "display_item" must be loaded, as a panel does by listing it among its components).
#pragma once

#include <string>

#include "engine/math/Vector2.h"
#include "game/base/MPoolUIComponent.h"

namespace engine {
class Sprite;
}

namespace Lurix {

class DisplayItemView;

class DisplayItem : public MPoolUIComponent {
    ENGINE_TYPE(DisplayItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "display_item";
    // Icons are shown this tall, whatever the sprite's own size.
    static constexpr float kIconHeight = 140;

    explicit DisplayItem(engine::SceneObject* parent);

    // The icon (null keeps the current one) sized to kIconHeight, and the count text "x" + value.
    void SetData(engine::Sprite* sprite, const std::string& value);
    // oriSize scaled to the given height, keeping its aspect.
    static engine::Vector2 GetAdaptationSize(engine::Vector2 oriSize, float height);

  private:
    DisplayItemView* _view = nullptr;
};

}  // namespace Lurix
