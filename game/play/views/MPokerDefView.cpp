// The card's widgets.
#include "game/play/views/MPokerDefView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPokerDefView, "Lurix.MPokerDefView")

void MPokerDefView::BindFields() {
    VView::BindFields();
    Bind("front2back_ctrl_mplayablectrl", front2back_ctrl_mplayablectrl);
    Bind("back_image", back_image);
    Bind("lock_by_sun_image", lock_by_sun_image);
    Bind("front_image", front_image);
    Bind("hint_image", hint_image);
    Bind("bonus_text", bonus_text);
    Bind("poker_button", poker_button);
}

}  // namespace Lurix
