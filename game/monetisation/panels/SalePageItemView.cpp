// The widgets of one sale offer page.
#include "game/monetisation/panels/SalePageItemView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(SalePageItemView, "Lurix.SalePageItemView")

void SalePageItemView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_rect", bg_rect);
    Bind("inner_image", inner_image);
    Bind("cloth_text_text", cloth_text_text);
    Bind("tag_discount_text", tag_discount_text);
    Bind("tag_text", tag_text);
    Bind("tag_image", tag_image);
    Bind("frame_2_top_image", frame_2_top_image);
    Bind("frame_2_top_num_text", frame_2_top_num_text);
    Bind("frame_2_product_1_image", frame_2_product_1_image);
    Bind("frame_2_product_1_text", frame_2_product_1_text);
    Bind("frame_2_product_2_image", frame_2_product_2_image);
    Bind("frame_2_product_2_text", frame_2_product_2_text);
    Bind("frame_2_rect", frame_2_rect);
    Bind("frame_3_top_image", frame_3_top_image);
    Bind("frame_3_top_num_text", frame_3_top_num_text);
    Bind("frame_3_product_1_image", frame_3_product_1_image);
    Bind("frame_3_product_1_text", frame_3_product_1_text);
    Bind("frame_3_product_2_image", frame_3_product_2_image);
    Bind("frame_3_product_2_text", frame_3_product_2_text);
    Bind("frame_3_product_3_image", frame_3_product_3_image);
    Bind("frame_3_product_3_text", frame_3_product_3_text);
    Bind("frame_3_rect", frame_3_rect);
    Bind("frame_4_top_image", frame_4_top_image);
    Bind("frame_4_top_num_text", frame_4_top_num_text);
    Bind("frame_4_product_1_image", frame_4_product_1_image);
    Bind("frame_4_product_1_text", frame_4_product_1_text);
    Bind("frame_4_product_2_image", frame_4_product_2_image);
    Bind("frame_4_product_2_text", frame_4_product_2_text);
    Bind("frame_4_product_3_image", frame_4_product_3_image);
    Bind("frame_4_product_3_text", frame_4_product_3_text);
    Bind("frame_4_product_4_image", frame_4_product_4_image);
    Bind("frame_4_product_4_text", frame_4_product_4_text);
    Bind("frame_4_rect", frame_4_rect);
    Bind("frame_5_top_image", frame_5_top_image);
    Bind("frame_5_top_num_text", frame_5_top_num_text);
    Bind("frame_5_product_1_image", frame_5_product_1_image);
    Bind("frame_5_product_1_text", frame_5_product_1_text);
    Bind("frame_5_product_2_image", frame_5_product_2_image);
    Bind("frame_5_product_2_text", frame_5_product_2_text);
    Bind("frame_5_product_3_image", frame_5_product_3_image);
    Bind("frame_5_product_3_text", frame_5_product_3_text);
    Bind("frame_5_product_4_image", frame_5_product_4_image);
    Bind("frame_5_product_4_text", frame_5_product_4_text);
    Bind("frame_5_product_5_image", frame_5_product_5_image);
    Bind("frame_5_product_5_text", frame_5_product_5_text);
    Bind("frame_5_rect", frame_5_rect);
    Bind("no_frame_1_item_1_icon_image", no_frame_1_item_1_icon_image);
    Bind("no_frame_1_item_1_icon_rect", no_frame_1_item_1_icon_rect);
    Bind("no_frame_1_item_1_number_text", no_frame_1_item_1_number_text);
    Bind("no_frame_1_item_1_number_rect", no_frame_1_item_1_number_rect);
    Bind("no_frame_1_item_1_rect", no_frame_1_item_1_rect);
    Bind("no_frame_1_rect", no_frame_1_rect);
    Bind("no_frame_2_item_1_icon_image", no_frame_2_item_1_icon_image);
    Bind("no_frame_2_item_1_icon_rect", no_frame_2_item_1_icon_rect);
    Bind("no_frame_2_item_1_number_text", no_frame_2_item_1_number_text);
    Bind("no_frame_2_item_1_number_rect", no_frame_2_item_1_number_rect);
    Bind("no_frame_2_item_1_rect", no_frame_2_item_1_rect);
    Bind("no_frame_2_item_2_icon_image", no_frame_2_item_2_icon_image);
    Bind("no_frame_2_item_2_icon_rect", no_frame_2_item_2_icon_rect);
    Bind("no_frame_2_item_2_number_text", no_frame_2_item_2_number_text);
    Bind("no_frame_2_item_2_number_rect", no_frame_2_item_2_number_rect);
    Bind("no_frame_2_item_2_rect", no_frame_2_item_2_rect);
    Bind("no_frame_2_rect", no_frame_2_rect);
    Bind("effect_beginner_rect", effect_beginner_rect);
    Bind("effect_coupon_rect", effect_coupon_rect);
    Bind("effect_jiy_coins_rect", effect_jiy_coins_rect);
    Bind("effect_jiy_wilds_rect", effect_jiy_wilds_rect);
    Bind("effect_special_rect", effect_special_rect);
    Bind("effect_discount_rect", effect_discount_rect);
    Bind("time_text", time_text);
    Bind("time_progress_slider", time_progress_slider);
    Bind("progress_img_time_rect", progress_img_time_rect);
    Bind("pre_price_text", pre_price_text);
    Bind("now_price_text", now_price_text);
    Bind("buy_button", buy_button);
    Bind("close_button", close_button);
    Bind("close_rect", close_rect);
    Bind("buy_rect", buy_rect);
}

}  // namespace Lurix
