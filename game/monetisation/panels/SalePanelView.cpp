// The widgets of the sale panel.
#include "game/monetisation/panels/SalePanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(SalePanelView, "Lurix.SalePanelView")

void SalePanelView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("coin_text", coin_text);
    Bind("coin_rect", coin_rect);
    Bind("coin_bg_rect", coin_bg_rect);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("scroll_rect_mpatriclemask", scroll_rect_mpatriclemask);
    Bind("content_rect", content_rect);
    Bind("list_layout_rect", list_layout_rect);
    Bind("one_content_rect", one_content_rect);
    Bind("one_content_layout_rect", one_content_layout_rect);
    Bind("bg_button", bg_button);
}

}  // namespace Lurix
