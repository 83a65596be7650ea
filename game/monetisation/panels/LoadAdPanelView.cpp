// LoadAdPanel view.
#include "game/monetisation/panels/LoadAdPanelView.h"

namespace Lurix {

// Registers the view's type and names its three handles after the base binding.
ENGINE_TYPE_DEFINE(LoadAdPanelView, "Lurix.LoadAdPanelView")

void LoadAdPanelView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, msg_text);
}

}  // namespace Lurix
