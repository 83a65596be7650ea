// The widgets of one language entry.
#include "game/shell/panels/LanguageItemView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(LanguageItemView, "Lurix.LanguageItemView")

void LanguageItemView::BindFields() {
    VView::BindFields();
    Bind("bg_button", bg_button);
    Bind("bg_image", bg_image);
    Bind("title_text", title_text);
    Bind("check_gou_image", check_gou_image);
}

}  // namespace Lurix
