// The widgets of one picked-up item on the win screen.
#include "game/levels/panels/MExtraAwardItemComponentView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MExtraAwardItemComponentView, "Lurix.MExtraAwardItemComponentView")

void MExtraAwardItemComponentView::BindFields() {
    VView::BindFields();
    Bind("anim_rect", anim_rect);
    Bind("icon_image", icon_image);
    Bind("count_text", count_text);
}

}  // namespace Lurix
