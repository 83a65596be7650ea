// The widgets of the reward sub-view.
#include "game/shell/DisplayComponentView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(DisplayComponentView, "Lurix.DisplayComponentView")

void DisplayComponentView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame_rect", frame_rect);
    Bind("frame_image", frame_image);
    Bind("shelter_image", shelter_image);
    Bind("no_button", no_button);
    Bind("no_rect", no_rect);
    Bind("no_text", no_text);
    Bind("yes_button", yes_button);
    Bind("yes_rect", yes_rect);
    Bind("yes_text", yes_text);
    Bind("items_rect", items_rect);
}

}  // namespace Lurix
