// The widgets of the reward sub-view.
#include "game/shell/DisplayComponentView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(DisplayComponentView, "Lurix.DisplayComponentView")

void DisplayComponentView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame_rect, frame_image, shelter_image, no_button, no_rect, no_text,
                yes_button, yes_rect, yes_text, items_rect);
}

}  // namespace Lurix
