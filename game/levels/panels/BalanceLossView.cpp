// The loss screen's widgets.
#include "game/levels/panels/BalanceLossView.h"

namespace Lurix {

// Defines the loss screen's runtime type and passes its widget handles to VIEW_FIELDS, after the
// base view has bound its own. A handle added to the class must be added to that list too.
ENGINE_TYPE_DEFINE(BalanceLossView, "Lurix.BalanceLossView")

void BalanceLossView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, coin_area, coin_text, coin_text_area, ticket_strip, ticket_icon,
                ticket_text, title, title_text, card, cloth, layout_area, collected_label, coin_image,
                collected_value, to_map_rect, to_map_button, to_map_text, retry_rect, retry_button,
                retry_text, cost_area, cost_image, cost_text, press_effect, ticket_effect);
}

}  // namespace Lurix
