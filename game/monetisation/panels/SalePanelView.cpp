// The widgets of the sale panel.
#include "game/monetisation/panels/SalePanelView.h"

namespace Lurix {

// Defines the sale panel's view type and passes its twelve widget fields on for binding, after the
// base view has bound its own.
ENGINE_TYPE_DEFINE(SalePanelView, "Lurix.SalePanelView")

void SalePanelView::BindFields() {
    VView::BindFields();
    // The list holds two content areas, content_rect with list_layout_rect and one_content_rect
    // with its own layout rect.
    VIEW_FIELDS(bg_image, coin_text, coin_rect, coin_bg_rect, title_text, close_button,
                scroll_rect_mpatriclemask, content_rect, list_layout_rect, one_content_rect,
                one_content_layout_rect, bg_button);
}

}  // namespace Lurix
