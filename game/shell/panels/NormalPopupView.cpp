// Message box view.
#include "game/shell/panels/NormalPopupView.h"

namespace Lurix {

// Ties the message box's handles to the widgets of its built view, after the base class has done
// its own binding.
ENGINE_TYPE_DEFINE(NormalPopupView, "Lurix.NormalPopupView")

void NormalPopupView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame_rect, frame_image, title_rect, title_text, close_button,
                shelter_image, msg_text, icon_rect, left_button, left_rect, left_text, right_button,
                right_rect, right_text);
}

}  // namespace Lurix
