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

// Gives the harvest dialog's code typed access to its widgets; it holds handles and no behaviour.
// The collect and double controls each have a rect, a button and a text handle, so layout, taps
// and caption can be reached separately, and the count-down likewise has a rect beside its label
// and time texts. The handles are of use only after BindFields has run.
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
    // The base binds first, then the view's own handles. A handle added to the class has to be
    // added to this list as well, since declaring it alone doesn't bind it here.
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(bg_image, bg_button, frame_rect, title_text, close_button, basket_button, light_image,
                    light_back_image, income_text, income_label_text, countdown_rect, countdown_label_text,
                    countdown_time_text, collect_rect, collect_button, collect_text, double_rect,
                    double_button, double_text);
    }
};

}  // namespace Lurix
