// The widgets of the social-login award panel.
#include "game/monetisation/panels/FacebookAwardPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(FacebookAwardPanelView, "Lurix.FacebookAwardPanelView")

void FacebookAwardPanelView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("coin_bg_rect", coin_bg_rect);
    Bind("coin_bg_image", coin_bg_image);
    Bind("coin_text", coin_text);
    Bind("coin_text_rect", coin_text_rect);
    Bind("coin_text_fitter", coin_text_fitter);
    Bind("frame_bg_rect", frame_bg_rect);
    Bind("frame_bg_image", frame_bg_image);
    Bind("title_image_rect", title_image_rect);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("award_text", award_text);
    Bind("message_text", message_text);
    Bind("fly_coin_start_rect", fly_coin_start_rect);
    Bind("connect_button", connect_button);
    Bind("connect_text", connect_text);
    Bind("collect_button", collect_button);
    Bind("collect_text", collect_text);
    Bind("warning_rect", warning_rect);
    Bind("warning_text", warning_text);
    Bind("mask_image", mask_image);
    Bind("mask_button", mask_button);
}

}  // namespace Lurix
