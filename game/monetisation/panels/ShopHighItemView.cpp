// ShopHighItem view.
#include "game/monetisation/panels/ShopHighItemView.h"

namespace Lurix {

// Defines the wide shop pack's view type and passes its widget fields on for binding once the base
// view has bound its own. A widget added to the header also needs its name in this list.
ENGINE_TYPE_DEFINE(ShopHighItemView, "Lurix.ShopHighItemView")

void ShopHighItemView::BindFields() {
    VView::BindFields();
    // The four frame rects come first as a group, followed by the contents of each frame. Frame n
    // adds one coin label and n image and text pairs, so frame 3 adds 7 names.
    VIEW_FIELDS(bg_rect, bg_image, image_light_rect, icon_image, effect_flash_rect, tag_image, tag_text,
                cloth_image, cloth_text_text, frame_1_rect, frame_2_rect, frame_3_rect, frame_4_rect,
                frame_1_coin_text, frame_1_product_1_image, frame_1_product_1_text, frame_2_coin_text,
                frame_2_product_1_image, frame_2_product_1_text, frame_2_product_2_image,
                frame_2_product_2_text, frame_3_coin_text, frame_3_product_1_image, frame_3_product_1_text,
                frame_3_product_2_image, frame_3_product_2_text, frame_3_product_3_image,
                frame_3_product_3_text, frame_4_coin_text, frame_4_product_1_image, frame_4_product_1_text,
                frame_4_product_2_image, frame_4_product_2_text, frame_4_product_3_image,
                frame_4_product_3_text, frame_4_product_4_image, frame_4_product_4_text, buy_button, buy_rect,
                buy_text, effect_flash_transform);
}

}  // namespace Lurix
