// The widgets of the product-unlocked pop-up, of the product list and of one of its rows.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Gives panel code typed handles to the widgets of three templates, with no behaviour of its own.
// Each view declares its handles and passes the same names to VIEW_FIELDS in BindFields, after the
// base class has bound its own. ProductItem, for one, gets its view through GetView and writes to
// the handles directly. A widget that is added or renamed has to change in both the declaration
// and the list.
class ProductUnlockedView : public VView {
    ENGINE_TYPE(ProductUnlockedView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Image> flash_image;
    engine::Handle<engine::Image> icon_image;
    engine::Handle<engine::Image> icon_frame_image;
    engine::Handle<engine::Image> light_image;
    engine::Handle<engine::RectTransform> ok_rect;
    engine::Handle<engine::Button> ok_button;
    engine::Handle<engine::Text> ok_text;
    engine::Handle<engine::RectTransform> coin_effect_rect;
    engine::Handle<engine::RectTransform> content_rect;
    engine::Handle<engine::RectTransform> second_rect;
    engine::Handle<engine::Text> second_text;
    engine::Handle<engine::RectTransform> coin_rect;
    engine::Handle<engine::Text> coin_text;

  protected:
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(bg_image, bg_button, title_text, flash_image, icon_image, icon_frame_image, light_image,
                    ok_rect, ok_button, ok_text, coin_effect_rect, content_rect, second_rect, second_text,
                    coin_rect, coin_text);
    }
};

// The view of the list as a whole; the rows have their own view, ProductItemView, because each is
// a separate component built from its own template.
class ProductsListView : public VView {
    ENGINE_TYPE(ProductsListView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::RectTransform> base_rect;
    engine::Handle<engine::Text> base_label_text;
    engine::Handle<engine::Text> base_number_text;
    engine::Handle<engine::RectTransform> viewport_rect;

  protected:
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(bg_image, bg_button, frame_rect, title_text, close_button, base_rect, base_label_text,
                    base_number_text, viewport_rect);
    }
};

// One instance belongs to each ProductItem, which sets icon_image and coin_text in its constructor
// and leaves frame_image alone. It tests icon_image before use, so a handle may be empty here.
class ProductItemView : public VView {
    ENGINE_TYPE(ProductItemView, VView)

    engine::Handle<engine::Image> frame_image;
    engine::Handle<engine::Image> icon_image;
    engine::Handle<engine::Text> coin_text;

  protected:
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(frame_image, icon_image, coin_text);
    }
};

}  // namespace Lurix
