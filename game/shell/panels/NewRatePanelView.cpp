// The widgets of the rating question.
#include "game/shell/panels/NewRatePanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(NewRatePanelView, "Lurix.NewRatePanelView")

void NewRatePanelView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_rect", frame_rect);
    Bind("frame_image", frame_image);
    Bind("title_text", title_text);
    Bind("message_text", message_text);
    Bind("yes_button", yes_button);
    Bind("yes_rect", yes_rect);
    Bind("yes_text", yes_text);
    Bind("close_button", close_button);
}

}  // namespace Lurix
