// ShopMoreItem view.
#include "game/monetisation/panels/ShopMoreItemView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(ShopMoreItemView, "Lurix.ShopMoreItemView")

void ShopMoreItemView::BindFields() {
    VView::BindFields();
    Bind("effect_flash_transform", effect_flash_transform);
    Bind("bg_button", bg_button);
    Bind("title_text", title_text);
}

}  // namespace Lurix
