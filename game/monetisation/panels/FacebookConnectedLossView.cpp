// The widgets of the social sign-in's failure notice.
#include "game/monetisation/panels/FacebookConnectedLossView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(FacebookConnectedLossView, "Lurix.FacebookConnectedLossView")

void FacebookConnectedLossView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame_bg_rect, frame_bg_image, title_text, close_button, ok_button,
                ok_rect, ok_text);
}

}  // namespace Lurix
