// LoadAdPanel view.
#include "game/monetisation/panels/LoadAdPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(LoadAdPanelView, "Lurix.LoadAdPanelView")

void LoadAdPanelView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("msg_text", msg_text);
}

}  // namespace Lurix
