// The widgets of the social sign-in's success notice.
#include "game/monetisation/panels/FacebookConnectedSuccessView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(FacebookConnectedSuccessView, "Lurix.FacebookConnectedSuccessView")

void FacebookConnectedSuccessView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_bg_rect", frame_bg_rect);
    Bind("frame_bg_image", frame_bg_image);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("continue_button", continue_button);
    Bind("continue_rect", continue_rect);
    Bind("continue_text", continue_text);
}

}  // namespace Lurix
