// The widgets of the social sign-in's success notice.
#include "game/monetisation/panels/FacebookConnectedSuccessView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(FacebookConnectedSuccessView, "Lurix.FacebookConnectedSuccessView")

void FacebookConnectedSuccessView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame_bg_rect, frame_bg_image, title_text, close_button, continue_button,
                continue_rect, continue_text);
}

}  // namespace Lurix
