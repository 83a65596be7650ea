// BanAd view.
#include "game/monetisation/panels/BanAdView.h"

namespace Lurix {

// Names the offer's widget handles for binding, after the base view's own; a new handle belongs in
// this list too.
ENGINE_TYPE_DEFINE(BanAdView, "Lurix.BanAdView")

void BanAdView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame_bg_rect, title_image, title_text, pay_button, pay_text_text,
                close_button, msg_text, coin_rect, coin_num_text);
}

}  // namespace Lurix
