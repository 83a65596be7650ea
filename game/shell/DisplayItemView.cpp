// Reward entry view.
#include "game/shell/DisplayItemView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(DisplayItemView, "Lurix.DisplayItemView")

void DisplayItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(icon_image, num_text);
}

}  // namespace Lurix
