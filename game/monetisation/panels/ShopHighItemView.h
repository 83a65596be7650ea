// The widgets of a wide shop pack: picture, tag, title, the four cell frames, the buy button and the effects.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the widget handles of a wide shop pack, whose goods can be laid out in one of four frames.
// Frame n has one coin label and n product pairs, so the number of products besides the coins
// decides which frame fits. The picture, tag, title and buy button are single widgets outside the
// frames. BindFields passes the handles on for binding, and code that fills the pack relies on
// that having happened.
class ShopHighItemView : public VView {
    ENGINE_TYPE(ShopHighItemView, VView)

    engine::Handle<engine::RectTransform> bg_rect;
    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::RectTransform> image_light_rect;
    engine::Handle<engine::Image> icon_image;
    // A rect, while effect_flash_transform at the end is a scene object; the two similar names are
    // separate handles.
    engine::Handle<engine::RectTransform> effect_flash_rect;
    engine::Handle<engine::Image> tag_image;
    engine::Handle<engine::Text> tag_text;
    engine::Handle<engine::Image> cloth_image;
    engine::Handle<engine::Text> cloth_text_text;
    // The frame roots are grouped here, not placed after their contents as in SalePageItemView.
    engine::Handle<engine::RectTransform> frame_1_rect;
    engine::Handle<engine::RectTransform> frame_2_rect;
    engine::Handle<engine::RectTransform> frame_3_rect;
    engine::Handle<engine::RectTransform> frame_4_rect;
    // Coins have a text but no image handle in these frames, so only the amount can be set through
    // the view.
    engine::Handle<engine::Text> frame_1_coin_text;
    engine::Handle<engine::Image> frame_1_product_1_image;
    engine::Handle<engine::Text> frame_1_product_1_text;
    engine::Handle<engine::Text> frame_2_coin_text;
    engine::Handle<engine::Image> frame_2_product_1_image;
    engine::Handle<engine::Text> frame_2_product_1_text;
    engine::Handle<engine::Image> frame_2_product_2_image;
    engine::Handle<engine::Text> frame_2_product_2_text;
    engine::Handle<engine::Text> frame_3_coin_text;
    engine::Handle<engine::Image> frame_3_product_1_image;
    engine::Handle<engine::Text> frame_3_product_1_text;
    engine::Handle<engine::Image> frame_3_product_2_image;
    engine::Handle<engine::Text> frame_3_product_2_text;
    engine::Handle<engine::Image> frame_3_product_3_image;
    engine::Handle<engine::Text> frame_3_product_3_text;
    // The fullest frame: coins and four products. There is no slot for a fifth.
    engine::Handle<engine::Text> frame_4_coin_text;
    engine::Handle<engine::Image> frame_4_product_1_image;
    engine::Handle<engine::Text> frame_4_product_1_text;
    engine::Handle<engine::Image> frame_4_product_2_image;
    engine::Handle<engine::Text> frame_4_product_2_text;
    engine::Handle<engine::Image> frame_4_product_3_image;
    engine::Handle<engine::Text> frame_4_product_3_text;
    engine::Handle<engine::Image> frame_4_product_4_image;
    engine::Handle<engine::Text> frame_4_product_4_text;
    engine::Handle<engine::Button> buy_button;
    engine::Handle<engine::RectTransform> buy_rect;
    engine::Handle<engine::Text> buy_text;
    // Held as the scene object itself, so it can be switched with SetActive directly.
    engine::Handle<engine::SceneObject> effect_flash_transform;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
