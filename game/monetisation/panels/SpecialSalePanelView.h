// The widgets of the special offer: frame, title, coins, time, the two prices and the buy and close buttons.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class SpecialSalePanelView : public VView {
    ENGINE_TYPE(SpecialSalePanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Image> frame_bg_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Text> coin_number_text;
    engine::Handle<engine::Text> time_text;
    engine::Handle<engine::Image> line_image;
    engine::Handle<engine::Text> old_price_text;
    engine::Handle<engine::Text> new_price_text;
    engine::Handle<engine::Button> buy_button;
    engine::Handle<engine::RectTransform> frame_bg_rect;
    engine::Handle<engine::Button> bg_button;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
