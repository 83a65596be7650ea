// The widgets of the social-login award panel.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the handles through which MFacebookAwardPanel reaches its widgets. The panel fetches this
// view in DoStart, wires the buttons and labels there, and fills in the amounts at each Open.
// Connect and collect take turns on screen, depending on whether an account is bound.
class FacebookAwardPanelView : public VView {
    ENGINE_TYPE(FacebookAwardPanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> coin_bg_rect;
    engine::Handle<engine::Image> coin_bg_image;
    engine::Handle<engine::Text> coin_text;
    // RollCoins sets this rect to 240 by 66.5 before the counter in coin_text starts to roll.
    engine::Handle<engine::RectTransform> coin_text_rect;
    engine::Handle<engine::RectTransform> coin_text_fitter;
    engine::Handle<engine::RectTransform> frame_bg_rect;
    engine::Handle<engine::Image> frame_bg_image;
    engine::Handle<engine::RectTransform> title_image_rect;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Text> award_text;
    engine::Handle<engine::Text> message_text;
    // One end of the coin flight; coin_bg_rect is the other.
    engine::Handle<engine::RectTransform> fly_coin_start_rect;
    engine::Handle<engine::Button> connect_button;
    engine::Handle<engine::Text> connect_text;
    engine::Handle<engine::Button> collect_button;
    engine::Handle<engine::Text> collect_text;
    engine::Handle<engine::RectTransform> warning_rect;
    engine::Handle<engine::Text> warning_text;
    // The sign-in call gets this image's scene object, or null when the handle is empty.
    engine::Handle<engine::Image> mask_image;
    engine::Handle<engine::Button> mask_button;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
