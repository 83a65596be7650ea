// The widgets of the rating question.
#include "game/shell/panels/NewRatePanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(NewRatePanelView, "Lurix.NewRatePanelView")

void NewRatePanelView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame_rect, frame_image, title_text, message_text, yes_button, yes_rect,
                yes_text, close_button);
}

}  // namespace Lurix
