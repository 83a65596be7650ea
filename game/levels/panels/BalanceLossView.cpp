// The loss screen's widgets.
#include "game/levels/panels/BalanceLossView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(BalanceLossView, "Lurix.BalanceLossView")

void BalanceLossView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("coin_area", coin_area);
    Bind("coin_text", coin_text);
    Bind("coin_text_area", coin_text_area);
    Bind("ticket_strip", ticket_strip);
    Bind("ticket_icon", ticket_icon);
    Bind("ticket_text", ticket_text);
    Bind("title", title);
    Bind("title_text", title_text);
    Bind("card", card);
    Bind("cloth", cloth);
    Bind("layout_area", layout_area);
    Bind("collected_label", collected_label);
    Bind("coin_image", coin_image);
    Bind("collected_value", collected_value);
    Bind("to_map_rect", to_map_rect);
    Bind("to_map_button", to_map_button);
    Bind("to_map_text", to_map_text);
    Bind("retry_rect", retry_rect);
    Bind("retry_button", retry_button);
    Bind("retry_text", retry_text);
    Bind("cost_area", cost_area);
    Bind("cost_image", cost_image);
    Bind("cost_text", cost_text);
    Bind("press_effect", press_effect);
    Bind("ticket_effect", ticket_effect);
}

}  // namespace Lurix
