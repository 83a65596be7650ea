// The widgets of the ad-removal offer: dim, frame, title, message, coins and the pay and close buttons.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class BanAdView : public VView {
    ENGINE_TYPE(BanAdView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_bg_rect;
    engine::Handle<engine::Image> title_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> pay_button;
    engine::Handle<engine::Text> pay_text_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Text> msg_text;
    engine::Handle<engine::RectTransform> coin_rect;
    engine::Handle<engine::Text> coin_num_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
