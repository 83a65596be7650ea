// ShopHighItem view.
#include "game/monetisation/panels/ShopHighItemView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(ShopHighItemView, "Lurix.ShopHighItemView")

void ShopHighItemView::BindFields() {
    VView::BindFields();
    Bind("bg_rect", bg_rect);
    Bind("bg_image", bg_image);
    Bind("image_light_rect", image_light_rect);
    Bind("icon_image", icon_image);
    Bind("effect_flash_rect", effect_flash_rect);
    Bind("tag_image", tag_image);
    Bind("tag_text", tag_text);
    Bind("cloth_image", cloth_image);
    Bind("cloth_text_text", cloth_text_text);
    Bind("frame_1_rect", frame_1_rect);
    Bind("frame_2_rect", frame_2_rect);
    Bind("frame_3_rect", frame_3_rect);
    Bind("frame_4_rect", frame_4_rect);
    Bind("frame_1_coin_text", frame_1_coin_text);
    Bind("frame_1_product_1_image", frame_1_product_1_image);
    Bind("frame_1_product_1_text", frame_1_product_1_text);
    Bind("frame_2_coin_text", frame_2_coin_text);
    Bind("frame_2_product_1_image", frame_2_product_1_image);
    Bind("frame_2_product_1_text", frame_2_product_1_text);
    Bind("frame_2_product_2_image", frame_2_product_2_image);
    Bind("frame_2_product_2_text", frame_2_product_2_text);
    Bind("frame_3_coin_text", frame_3_coin_text);
    Bind("frame_3_product_1_image", frame_3_product_1_image);
    Bind("frame_3_product_1_text", frame_3_product_1_text);
    Bind("frame_3_product_2_image", frame_3_product_2_image);
    Bind("frame_3_product_2_text", frame_3_product_2_text);
    Bind("frame_3_product_3_image", frame_3_product_3_image);
    Bind("frame_3_product_3_text", frame_3_product_3_text);
    Bind("frame_4_coin_text", frame_4_coin_text);
    Bind("frame_4_product_1_image", frame_4_product_1_image);
    Bind("frame_4_product_1_text", frame_4_product_1_text);
    Bind("frame_4_product_2_image", frame_4_product_2_image);
    Bind("frame_4_product_2_text", frame_4_product_2_text);
    Bind("frame_4_product_3_image", frame_4_product_3_image);
    Bind("frame_4_product_3_text", frame_4_product_3_text);
    Bind("frame_4_product_4_image", frame_4_product_4_image);
    Bind("frame_4_product_4_text", frame_4_product_4_text);
    Bind("buy_button", buy_button);
    Bind("buy_rect", buy_rect);
    Bind("buy_text", buy_text);
    Bind("effect_flash_transform", effect_flash_transform);
}

}  // namespace Lurix
