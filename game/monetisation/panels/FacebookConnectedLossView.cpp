// The widgets of the social sign-in's failure notice.
#include "game/monetisation/panels/FacebookConnectedLossView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(FacebookConnectedLossView, "Lurix.FacebookConnectedLossView")

void FacebookConnectedLossView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_bg_rect", frame_bg_rect);
    Bind("frame_bg_image", frame_bg_image);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("ok_button", ok_button);
    Bind("ok_rect", ok_rect);
    Bind("ok_text", ok_text);
}

}  // namespace Lurix
