// ShopLowItem view.
#include "game/monetisation/panels/ShopLowItemView.h"

namespace Lurix {

// Defines the coin pack's view type and passes its 21 widget fields on for binding, after the base
// view's own. The list matches the header in names and order.
ENGINE_TYPE_DEFINE(ShopLowItemView, "Lurix.ShopLowItemView")

void ShopLowItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_rect, bg_image, image_light_rect, icon_image, effect_shop_rect, act_icon_image,
                act_num_text, monthly_frame_rect, monthly_left_icon_image, left_item_num_text,
                monthly_right_icon_image, right_item_num_text, coin_image, coin_text, old_coin_text,
                buy_button, buy_rect, buy_text, effect_flash_transform, tag_image, tag_text);
}

}  // namespace Lurix
