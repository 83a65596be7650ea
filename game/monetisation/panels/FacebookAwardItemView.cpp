// The widgets of the home screen's social-login award icon.
#include "game/monetisation/panels/FacebookAwardItemView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(FacebookAwardItemView, "Lurix.FacebookAwardItemView")

void FacebookAwardItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(icon_button, icon_rect);
}

}  // namespace Lurix
