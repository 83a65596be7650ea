// The widgets of the shop's more tile.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the three widgets of the more tile: a flash effect, a button and a title. It has no price
// or product handles, unlike the pack views.
class ShopMoreItemView : public VView {
    ENGINE_TYPE(ShopMoreItemView, VView)

    engine::Handle<engine::SceneObject> effect_flash_transform;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::Text> title_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
