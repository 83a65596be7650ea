// The widgets of the language dialog.
#include "game/shell/panels/LanguageView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(LanguageView, "Lurix.LanguageView")

void LanguageView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame_rect, title_text, close_button, dialog_rect, content_rect,
                content_grid);
}

}  // namespace Lurix
