// The widgets of the harvest dialog: the frame and title, the basket with the crop pictures, the
// two lights, the income, the count-down, and the collect and double buttons.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class DoredozView : public VView {
    ENGINE_TYPE(DoredozView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Button> basket_button;
    engine::Handle<engine::Image> light_image;
    engine::Handle<engine::Image> light_back_image;
    engine::Handle<engine::Text> income_text;
    engine::Handle<engine::Text> income_label_text;
    engine::Handle<engine::RectTransform> countdown_rect;
    engine::Handle<engine::Text> countdown_label_text;
    engine::Handle<engine::Text> countdown_time_text;
    engine::Handle<engine::RectTransform> collect_rect;
    engine::Handle<engine::Button> collect_button;
    engine::Handle<engine::Text> collect_text;
    engine::Handle<engine::RectTransform> double_rect;
    engine::Handle<engine::Button> double_button;
    engine::Handle<engine::Text> double_text;

  protected:
    void BindFields() override {
        VView::BindFields();
        Bind("bg_image", bg_image);
        Bind("bg_button", bg_button);
        Bind("frame_rect", frame_rect);
        Bind("title_text", title_text);
        Bind("close_button", close_button);
        Bind("basket_button", basket_button);
        Bind("light_image", light_image);
        Bind("light_back_image", light_back_image);
        Bind("income_text", income_text);
        Bind("income_label_text", income_label_text);
        Bind("countdown_rect", countdown_rect);
        Bind("countdown_label_text", countdown_label_text);
        Bind("countdown_time_text", countdown_time_text);
        Bind("collect_rect", collect_rect);
        Bind("collect_button", collect_button);
        Bind("collect_text", collect_text);
        Bind("double_rect", double_rect);
        Bind("double_button", double_button);
        Bind("double_text", double_text);
    }
};

}  // namespace Lurix
