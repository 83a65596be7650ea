// The widgets of the home screen piggy icon.
#include "game/monetisation/panels/PiggyItemView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(PiggyItemView, "Lurix.PiggyItemView")

void PiggyItemView::BindFields() {
    VView::BindFields();
    Bind("icon_image", icon_image);
    Bind("icon_rect", icon_rect);
    Bind("time_text", time_text);
    Bind("icon_bottom_button", icon_bottom_button);
    Bind("icon_bottom_rect", icon_bottom_rect);
    Bind("icon_bottom_image", icon_bottom_image);
}

}  // namespace Lurix
