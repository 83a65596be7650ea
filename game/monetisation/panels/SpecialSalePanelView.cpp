// The widgets of the special offer.
#include "game/monetisation/panels/SpecialSalePanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(SpecialSalePanelView, "Lurix.SpecialSalePanelView")

void SpecialSalePanelView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("frame_bg_image", frame_bg_image);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("coin_number_text", coin_number_text);
    Bind("time_text", time_text);
    Bind("line_image", line_image);
    Bind("old_price_text", old_price_text);
    Bind("new_price_text", new_price_text);
    Bind("buy_button", buy_button);
    Bind("frame_bg_rect", frame_bg_rect);
    Bind("bg_button", bg_button);
}

}  // namespace Lurix
