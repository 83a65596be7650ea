// The widgets of the piggy award.
#include "game/monetisation/panels/PiggyAwardPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(PiggyAwardPanelView, "Lurix.PiggyAwardPanelView")

void PiggyAwardPanelView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, coin_text, coin_rect, coin_bg_rect, effect_Piggy_bank_rect, pig_icon_sprite,
                pig_animator, bg_button);
}

}  // namespace Lurix
