// ShopMoreItem view.
#include "game/monetisation/panels/ShopMoreItemView.h"

namespace Lurix {

// Defines the more tile's view type and passes its three widgets on for binding, after the base
// view.
ENGINE_TYPE_DEFINE(ShopMoreItemView, "Lurix.ShopMoreItemView")

void ShopMoreItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(effect_flash_transform, bg_button, title_text);
}

}  // namespace Lurix
