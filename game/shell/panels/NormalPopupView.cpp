// Message box view.
#include "game/shell/panels/NormalPopupView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(NormalPopupView, "Lurix.NormalPopupView")

void NormalPopupView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_rect", frame_rect);
    Bind("frame_image", frame_image);
    Bind("title_rect", title_rect);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("shelter_image", shelter_image);
    Bind("msg_text", msg_text);
    Bind("icon_rect", icon_rect);
    Bind("left_button", left_button);
    Bind("left_rect", left_rect);
    Bind("left_text", left_text);
    Bind("right_button", right_button);
    Bind("right_rect", right_rect);
    Bind("right_text", right_text);
}

}  // namespace Lurix
