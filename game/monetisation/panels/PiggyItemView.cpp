// The widgets of the home screen piggy icon.
#include "game/monetisation/panels/PiggyItemView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(PiggyItemView, "Lurix.PiggyItemView")

void PiggyItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(icon_image, icon_rect, time_text, icon_bottom_button, icon_bottom_rect, icon_bottom_image);
}

}  // namespace Lurix
