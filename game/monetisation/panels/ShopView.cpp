// Shop view.
#include "game/monetisation/panels/ShopView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(ShopView, "Lurix.ShopView")

void ShopView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("coin_bg_rect", coin_bg_rect);
    Bind("coin_text", coin_text);
    Bind("coin_rect", coin_rect);
    Bind("coin_fitter", coin_fitter);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("content_rect", content_rect);
    Bind("parent_high_rect", parent_high_rect);
    Bind("parent_low_rect", parent_low_rect);
}

}  // namespace Lurix
