// IncentiveVideoWindowPanel view.
#include "game/monetisation/panels/IncentiveVideoWindowPanelView.h"

namespace Lurix {

// Registers the view's type and, after the base view's own binding, names the ten handles of the
// header to VIEW_FIELDS.
ENGINE_TYPE_DEFINE(IncentiveVideoWindowPanelView, "Lurix.IncentiveVideoWindowPanelView")

void IncentiveVideoWindowPanelView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame_bg_rect, image_title_rect, title_text, close_button,
                award_icon_image, msg_text, confirm_button, confirm_text);
}

}  // namespace Lurix
