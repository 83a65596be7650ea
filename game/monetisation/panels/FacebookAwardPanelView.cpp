// The widgets of the social-login award panel.
#include "game/monetisation/panels/FacebookAwardPanelView.h"

namespace Lurix {

// Registers the view's type and gives its 23 widget handles to VIEW_FIELDS.
ENGINE_TYPE_DEFINE(FacebookAwardPanelView, "Lurix.FacebookAwardPanelView")

void FacebookAwardPanelView::BindFields() {
    // The base view binds first, then this class names its own handles; the list matches the
    // header's declarations one for one.
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, coin_bg_rect, coin_bg_image, coin_text, coin_text_rect, coin_text_fitter,
                frame_bg_rect, frame_bg_image, title_image_rect, title_text, close_button, award_text,
                message_text, fly_coin_start_rect, connect_button, connect_text, collect_button, collect_text,
                warning_rect, warning_text, mask_image, mask_button);
}

}  // namespace Lurix
