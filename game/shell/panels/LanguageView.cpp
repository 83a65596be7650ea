// The widgets of the language dialog.
#include "game/shell/panels/LanguageView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(LanguageView, "Lurix.LanguageView")

void LanguageView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_rect", frame_rect);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("dialog_rect", dialog_rect);
    Bind("content_rect", content_rect);
    Bind("content_grid", content_grid);
}

}  // namespace Lurix
