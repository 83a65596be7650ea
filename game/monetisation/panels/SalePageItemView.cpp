// The widgets of one sale offer page.
#include "game/monetisation/panels/SalePageItemView.h"

namespace Lurix {

// Defines the sale page's view type under the name "Lurix.SalePageItemView" and hands its widget
// fields to the binding step. BindFields lets the base view bind first and then passes the fields
// declared in the header to VIEW_FIELDS. The header and this list have to change together, because
// a field that is declared but not listed is not passed on.
ENGINE_TYPE_DEFINE(SalePageItemView, "Lurix.SalePageItemView")

void SalePageItemView::BindFields() {
    VView::BindFields();
    // The names follow the header's order, which makes the two easy to compare. Framed layout n
    // takes 2n + 3 names: layout 3 has a top image, a top number, three image and text pairs and
    // its root rect, 9 in all.
    VIEW_FIELDS(
        bg_image, bg_rect, inner_image, cloth_text_text, tag_discount_text, tag_text, tag_image,
        frame_2_top_image, frame_2_top_num_text, frame_2_product_1_image, frame_2_product_1_text,
        frame_2_product_2_image, frame_2_product_2_text, frame_2_rect, frame_3_top_image,
        frame_3_top_num_text, frame_3_product_1_image, frame_3_product_1_text, frame_3_product_2_image,
        frame_3_product_2_text, frame_3_product_3_image, frame_3_product_3_text, frame_3_rect,
        frame_4_top_image, frame_4_top_num_text, frame_4_product_1_image, frame_4_product_1_text,
        frame_4_product_2_image, frame_4_product_2_text, frame_4_product_3_image, frame_4_product_3_text,
        frame_4_product_4_image, frame_4_product_4_text, frame_4_rect, frame_5_top_image,
        frame_5_top_num_text, frame_5_product_1_image, frame_5_product_1_text, frame_5_product_2_image,
        frame_5_product_2_text, frame_5_product_3_image, frame_5_product_3_text, frame_5_product_4_image,
        frame_5_product_4_text, frame_5_product_5_image, frame_5_product_5_text, frame_5_rect,
        no_frame_1_item_1_icon_image, no_frame_1_item_1_icon_rect, no_frame_1_item_1_number_text,
        no_frame_1_item_1_number_rect, no_frame_1_item_1_rect, no_frame_1_rect, no_frame_2_item_1_icon_image,
        no_frame_2_item_1_icon_rect, no_frame_2_item_1_number_text, no_frame_2_item_1_number_rect,
        no_frame_2_item_1_rect, no_frame_2_item_2_icon_image, no_frame_2_item_2_icon_rect,
        no_frame_2_item_2_number_text, no_frame_2_item_2_number_rect, no_frame_2_item_2_rect, no_frame_2_rect,
        effect_beginner_rect, effect_coupon_rect, effect_jiy_coins_rect, effect_jiy_wilds_rect,
        effect_special_rect, effect_discount_rect, time_text, time_progress_slider, progress_img_time_rect,
        pre_price_text, now_price_text, buy_button, close_button, close_rect, buy_rect);
}

}  // namespace Lurix
