// The card's widgets.
#include "game/play/views/MPokerDefView.h"

namespace Lurix {

// Registers the card's view type and lists the widget handles to bind, after the base view's own
// binding.
ENGINE_TYPE_DEFINE(MPokerDefView, "Lurix.MPokerDefView")

void MPokerDefView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(front2back_ctrl_mplayablectrl, back_image, lock_by_sun_image, front_image, hint_image,
                bonus_text, poker_button);
}

}  // namespace Lurix
