// ShopLowItem view.
#include "game/monetisation/panels/ShopLowItemView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(ShopLowItemView, "Lurix.ShopLowItemView")

void ShopLowItemView::BindFields() {
    VView::BindFields();
    Bind("bg_rect", bg_rect);
    Bind("bg_image", bg_image);
    Bind("image_light_rect", image_light_rect);
    Bind("icon_image", icon_image);
    Bind("effect_shop_rect", effect_shop_rect);
    Bind("act_icon_image", act_icon_image);
    Bind("act_num_text", act_num_text);
    Bind("monthly_frame_rect", monthly_frame_rect);
    Bind("monthly_left_icon_image", monthly_left_icon_image);
    Bind("left_item_num_text", left_item_num_text);
    Bind("monthly_right_icon_image", monthly_right_icon_image);
    Bind("right_item_num_text", right_item_num_text);
    Bind("coin_image", coin_image);
    Bind("coin_text", coin_text);
    Bind("old_coin_text", old_coin_text);
    Bind("buy_button", buy_button);
    Bind("buy_rect", buy_rect);
    Bind("buy_text", buy_text);
    Bind("effect_flash_transform", effect_flash_transform);
    Bind("tag_image", tag_image);
    Bind("tag_text", tag_text);
}

}  // namespace Lurix
