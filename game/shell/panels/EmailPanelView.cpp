// The widgets of the offer to write to support.
#include "game/shell/panels/EmailPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(EmailPanelView, "Lurix.EmailPanelView")

void EmailPanelView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame_rect, frame_image, message_text, contact_button, contact_rect,
                contact_text, no_button, no_rect, no_text);
}

}  // namespace Lurix
