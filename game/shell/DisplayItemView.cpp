// Reward entry view.
#include "game/shell/DisplayItemView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(DisplayItemView, "Lurix.DisplayItemView")

void DisplayItemView::BindFields() {
    VView::BindFields();
    Bind("icon_image", icon_image);
    Bind("num_text", num_text);
}

}  // namespace Lurix
