// IncentiveVideoWindowPanel view.
#include "game/monetisation/panels/IncentiveVideoWindowPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(IncentiveVideoWindowPanelView, "Lurix.IncentiveVideoWindowPanelView")

void IncentiveVideoWindowPanelView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_bg_rect", frame_bg_rect);
    Bind("image_title_rect", image_title_rect);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("award_icon_image", award_icon_image);
    Bind("msg_text", msg_text);
    Bind("confirm_button", confirm_button);
    Bind("confirm_text", confirm_text);
}

}  // namespace Lurix
