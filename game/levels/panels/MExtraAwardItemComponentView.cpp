// The widgets of one picked-up item on the win screen.
#include "game/levels/panels/MExtraAwardItemComponentView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MExtraAwardItemComponentView, "Lurix.MExtraAwardItemComponentView")

void MExtraAwardItemComponentView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(anim_rect, icon_image, count_text);
}

}  // namespace Lurix
