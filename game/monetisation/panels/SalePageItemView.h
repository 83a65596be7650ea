// The widgets of one sale offer page: frame, caption, tag, the six item layouts, time, prices, buy and close.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds typed handles to the widgets of one sale offer page, with separate sets for six ways of
// laying out the goods. Four layouts are framed and carry two to five products; two are frameless
// and carry one or two items. Each layout has its own root rect, so code can address it as a whole
// without touching the widgets inside. The background, tag, time, price and button handles exist
// once and do not belong to a layout. BindFields passes all of these handles on for binding, so
// code that uses them depends on that step having run.
class SalePageItemView : public VView {
    ENGINE_TYPE(SalePageItemView, VView)

    engine::Handle<engine::Image> bg_image;
    // The same name stem with _image and _rect means two handles of different types: the image
    // carries the sprite, the rect carries position and size.
    engine::Handle<engine::RectTransform> bg_rect;
    engine::Handle<engine::Image> inner_image;
    engine::Handle<engine::Text> cloth_text_text;
    engine::Handle<engine::Text> tag_discount_text;
    engine::Handle<engine::Text> tag_text;
    engine::Handle<engine::Image> tag_image;
    // First framed layout: a top image with its number, two product pairs of image and text, then
    // the root rect. Layouts 3, 4 and 5 repeat the pattern with one more pair each.
    engine::Handle<engine::Image> frame_2_top_image;
    engine::Handle<engine::Text> frame_2_top_num_text;
    engine::Handle<engine::Image> frame_2_product_1_image;
    engine::Handle<engine::Text> frame_2_product_1_text;
    engine::Handle<engine::Image> frame_2_product_2_image;
    engine::Handle<engine::Text> frame_2_product_2_text;
    // Root of the layout as a whole, declared after its contents; the other layouts keep this
    // order too.
    engine::Handle<engine::RectTransform> frame_2_rect;
    engine::Handle<engine::Image> frame_3_top_image;
    engine::Handle<engine::Text> frame_3_top_num_text;
    engine::Handle<engine::Image> frame_3_product_1_image;
    engine::Handle<engine::Text> frame_3_product_1_text;
    engine::Handle<engine::Image> frame_3_product_2_image;
    engine::Handle<engine::Text> frame_3_product_2_text;
    engine::Handle<engine::Image> frame_3_product_3_image;
    engine::Handle<engine::Text> frame_3_product_3_text;
    engine::Handle<engine::RectTransform> frame_3_rect;
    engine::Handle<engine::Image> frame_4_top_image;
    engine::Handle<engine::Text> frame_4_top_num_text;
    engine::Handle<engine::Image> frame_4_product_1_image;
    engine::Handle<engine::Text> frame_4_product_1_text;
    engine::Handle<engine::Image> frame_4_product_2_image;
    engine::Handle<engine::Text> frame_4_product_2_text;
    engine::Handle<engine::Image> frame_4_product_3_image;
    engine::Handle<engine::Text> frame_4_product_3_text;
    engine::Handle<engine::Image> frame_4_product_4_image;
    engine::Handle<engine::Text> frame_4_product_4_text;
    engine::Handle<engine::RectTransform> frame_4_rect;
    // The largest framed layout, with five pairs. An offer with more than five products has no
    // slot for the sixth in this view.
    engine::Handle<engine::Image> frame_5_top_image;
    engine::Handle<engine::Text> frame_5_top_num_text;
    engine::Handle<engine::Image> frame_5_product_1_image;
    engine::Handle<engine::Text> frame_5_product_1_text;
    engine::Handle<engine::Image> frame_5_product_2_image;
    engine::Handle<engine::Text> frame_5_product_2_text;
    engine::Handle<engine::Image> frame_5_product_3_image;
    engine::Handle<engine::Text> frame_5_product_3_text;
    engine::Handle<engine::Image> frame_5_product_4_image;
    engine::Handle<engine::Text> frame_5_product_4_text;
    engine::Handle<engine::Image> frame_5_product_5_image;
    engine::Handle<engine::Text> frame_5_product_5_text;
    engine::Handle<engine::RectTransform> frame_5_rect;
    // The frameless layouts have no top image or top number. Each item has five handles instead:
    // icon, icon rect, number, number rect and the rect of the item.
    engine::Handle<engine::Image> no_frame_1_item_1_icon_image;
    engine::Handle<engine::RectTransform> no_frame_1_item_1_icon_rect;
    engine::Handle<engine::Text> no_frame_1_item_1_number_text;
    engine::Handle<engine::RectTransform> no_frame_1_item_1_number_rect;
    engine::Handle<engine::RectTransform> no_frame_1_item_1_rect;
    // This is the root of the layout; no_frame_1_item_1_rect above belongs to its single item.
    engine::Handle<engine::RectTransform> no_frame_1_rect;
    engine::Handle<engine::Image> no_frame_2_item_1_icon_image;
    engine::Handle<engine::RectTransform> no_frame_2_item_1_icon_rect;
    engine::Handle<engine::Text> no_frame_2_item_1_number_text;
    engine::Handle<engine::RectTransform> no_frame_2_item_1_number_rect;
    engine::Handle<engine::RectTransform> no_frame_2_item_1_rect;
    engine::Handle<engine::Image> no_frame_2_item_2_icon_image;
    engine::Handle<engine::RectTransform> no_frame_2_item_2_icon_rect;
    engine::Handle<engine::Text> no_frame_2_item_2_number_text;
    engine::Handle<engine::RectTransform> no_frame_2_item_2_number_rect;
    engine::Handle<engine::RectTransform> no_frame_2_item_2_rect;
    engine::Handle<engine::RectTransform> no_frame_2_rect;
    // The six effects are held as rects, so reaching another component of an effect has to go
    // through its object.
    engine::Handle<engine::RectTransform> effect_beginner_rect;
    engine::Handle<engine::RectTransform> effect_coupon_rect;
    engine::Handle<engine::RectTransform> effect_jiy_coins_rect;
    engine::Handle<engine::RectTransform> effect_jiy_wilds_rect;
    engine::Handle<engine::RectTransform> effect_special_rect;
    engine::Handle<engine::RectTransform> effect_discount_rect;
    engine::Handle<engine::Text> time_text;
    // The time left has a label and a slider, two separate widgets: setting one does not update
    // the other.
    engine::Handle<engine::Slider> time_progress_slider;
    engine::Handle<engine::RectTransform> progress_img_time_rect;
    engine::Handle<engine::Text> pre_price_text;
    engine::Handle<engine::Text> now_price_text;
    engine::Handle<engine::Button> buy_button;
    engine::Handle<engine::Button> close_button;
    // The rects of the close and buy buttons stand apart from the button handles, for code that
    // moves or measures them.
    engine::Handle<engine::RectTransform> close_rect;
    engine::Handle<engine::RectTransform> buy_rect;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
