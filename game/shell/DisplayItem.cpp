// Reward entries.
#include "game/shell/DisplayItem.h"

#include "engine/assets/AssetTypes.h"
#include "engine/ui/LayoutGroup.h"
#include "game/shell/DisplayItemView.h"

namespace Lurix {

// Fills a pooled reward entry: SetData swaps the icon, sizes it through GetAdaptationSize and
// writes the count. Without a view the call does nothing.
ENGINE_TYPE_DEFINE(DisplayItem, "Lurix.DisplayItem")

DisplayItem::DisplayItem(engine::SceneObject* parent) : MPoolUIComponent(kTemplateName, parent) {
    _view = GetView<DisplayItemView>();
}

engine::Vector2 DisplayItem::GetAdaptationSize(engine::Vector2 oriSize, float height) {
    // A height of 0 cannot be divided by, so such a size comes back as it is.
    if (oriSize.y == 0) return oriSize;
    // A sprite of 200 by 280 at height 140 gives f = 0.5 and a size of 100 by 140.
    const float f = height / oriSize.y;
    return f == 1.0f ? oriSize : engine::Vector2(oriSize.x * f, oriSize.y * f);
}

void DisplayItem::SetData(engine::Sprite* sprite, const std::string& value) {
    if (_view == nullptr) return;
    if (engine::Image* icon = _view->icon_image.get()) {
        if (sprite != nullptr) {
            icon->setSprite(sprite->uiSprite());
            if (engine::RectTransform* rect = icon->sceneObject()->rectTransform()) {
                rect->setSizeDelta(GetAdaptationSize(sprite->rect().size(), kIconHeight));
            }
        }
    }
    if (engine::Text* count = _view->num_text.get()) {
        count->setText("x" + value);
        // The new text may differ in width, so the layout is redone now.
        engine::LayoutGroup::RebuildNow(count->sceneObject()->rectTransform());
    }
}

}  // namespace Lurix
