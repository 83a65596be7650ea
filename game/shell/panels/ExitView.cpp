// Quit confirmation view.
#include "game/shell/panels/ExitView.h"

namespace Lurix {

// Ties the quit confirmation's widget handles to its template, the base view's first, so that
// MExitPanel can label and wire them.
ENGINE_TYPE_DEFINE(ExitView, "Lurix.ExitView")

void ExitView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame_rect, frame_image, content_text, title_text, close_button,
                continue_button, continue_rect, continue_text, quit_button, quit_rect, quit_text);
}

}  // namespace Lurix
