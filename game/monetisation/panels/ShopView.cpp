// Shop view.
#include "game/monetisation/panels/ShopView.h"

namespace Lurix {

// Defines the shop's view type and passes its eleven widget fields on for binding, after the base
// view's own.
ENGINE_TYPE_DEFINE(ShopView, "Lurix.ShopView")

void ShopView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, coin_bg_rect, coin_text, coin_rect, coin_fitter, title_text,
                close_button, content_rect, parent_high_rect, parent_low_rect);
}

}  // namespace Lurix
