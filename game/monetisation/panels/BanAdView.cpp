// BanAd view.
#include "game/monetisation/panels/BanAdView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(BanAdView, "Lurix.BanAdView")

void BanAdView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_bg_rect", frame_bg_rect);
    Bind("title_image", title_image);
    Bind("title_text", title_text);
    Bind("pay_button", pay_button);
    Bind("pay_text_text", pay_text_text);
    Bind("close_button", close_button);
    Bind("msg_text", msg_text);
    Bind("coin_rect", coin_rect);
    Bind("coin_num_text", coin_num_text);
}

}  // namespace Lurix
