// The widgets of one language entry.
#include "game/shell/panels/LanguageItemView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(LanguageItemView, "Lurix.LanguageItemView")

void LanguageItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_button, bg_image, title_text, check_gou_image);
}

}  // namespace Lurix
