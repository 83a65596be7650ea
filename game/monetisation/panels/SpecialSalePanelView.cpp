// The widgets of the special offer.
#include "game/monetisation/panels/SpecialSalePanelView.h"

namespace Lurix {

// Defines the special offer's view type and passes its twelve widget fields on for binding, after
// the base view has bound its own.
ENGINE_TYPE_DEFINE(SpecialSalePanelView, "Lurix.SpecialSalePanelView")

void SpecialSalePanelView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, frame_bg_image, title_text, close_button, coin_number_text, time_text, line_image,
                old_price_text, new_price_text, buy_button, frame_bg_rect, bg_button);
}

}  // namespace Lurix
