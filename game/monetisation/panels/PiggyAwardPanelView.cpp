// The widgets of the piggy award.
#include "game/monetisation/panels/PiggyAwardPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(PiggyAwardPanelView, "Lurix.PiggyAwardPanelView")

void PiggyAwardPanelView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("coin_text", coin_text);
    Bind("coin_rect", coin_rect);
    Bind("coin_bg_rect", coin_bg_rect);
    Bind("effect_Piggy_bank_rect", effect_Piggy_bank_rect);
    Bind("pig_icon_sprite", pig_icon_sprite);
    Bind("pig_animator", pig_animator);
    Bind("bg_button", bg_button);
}

}  // namespace Lurix
