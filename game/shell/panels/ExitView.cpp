// Quit confirmation view.
#include "game/shell/panels/ExitView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(ExitView, "Lurix.ExitView")

void ExitView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_rect", frame_rect);
    Bind("frame_image", frame_image);
    Bind("content_text", content_text);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("continue_button", continue_button);
    Bind("continue_rect", continue_rect);
    Bind("continue_text", continue_text);
    Bind("quit_button", quit_button);
    Bind("quit_rect", quit_rect);
    Bind("quit_text", quit_text);
}

}  // namespace Lurix
