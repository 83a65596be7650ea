// The widgets of the offer to write to support.
#include "game/shell/panels/EmailPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(EmailPanelView, "Lurix.EmailPanelView")

void EmailPanelView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_rect", frame_rect);
    Bind("frame_image", frame_image);
    Bind("message_text", message_text);
    Bind("contact_button", contact_button);
    Bind("contact_rect", contact_rect);
    Bind("contact_text", contact_text);
    Bind("no_button", no_button);
    Bind("no_rect", no_rect);
    Bind("no_text", no_text);
}

}  // namespace Lurix
