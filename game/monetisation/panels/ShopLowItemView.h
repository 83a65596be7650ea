// The widgets of a half-width coin pack: picture, coins, old amount and bonus tag, event currencies, the buy
// button and the effects.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the widget handles of a half-width coin pack. Unlike the wide pack it has no numbered
// frames: one coin amount is the main content, with the old amount and the tag beside it. Event
// currencies have their own icon and number pairs, one single pair and two inside the monthly
// frame. BindFields passes the handles on for binding.
class ShopLowItemView : public VView {
    ENGINE_TYPE(ShopLowItemView, VView)

    engine::Handle<engine::RectTransform> bg_rect;
    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::RectTransform> image_light_rect;
    engine::Handle<engine::Image> icon_image;
    engine::Handle<engine::RectTransform> effect_shop_rect;
    // Icon and number of the single event currency, separate from the monthly pair below.
    engine::Handle<engine::Image> act_icon_image;
    engine::Handle<engine::Text> act_num_text;
    // Root of the monthly part; the left and right icon and number pairs follow it.
    engine::Handle<engine::RectTransform> monthly_frame_rect;
    engine::Handle<engine::Image> monthly_left_icon_image;
    engine::Handle<engine::Text> left_item_num_text;
    engine::Handle<engine::Image> monthly_right_icon_image;
    engine::Handle<engine::Text> right_item_num_text;
    engine::Handle<engine::Image> coin_image;
    engine::Handle<engine::Text> coin_text;
    // A second label next to coin_text, so both amounts can be shown together.
    engine::Handle<engine::Text> old_coin_text;
    engine::Handle<engine::Button> buy_button;
    engine::Handle<engine::RectTransform> buy_rect;
    engine::Handle<engine::Text> buy_text;
    engine::Handle<engine::SceneObject> effect_flash_transform;
    engine::Handle<engine::Image> tag_image;
    engine::Handle<engine::Text> tag_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
