// The widgets of the piggy bank.
#include "game/monetisation/panels/PiggyBankPanelView.h"

namespace Lurix {

// Registers the view type and binds its widgets, the base class's first and then its own.
ENGINE_TYPE_DEFINE(PiggyBankPanelView, "Lurix.PiggyBankPanelView")

void PiggyBankPanelView::BindFields() {
    VView::BindFields();
    // Lists each handle the header declares, in the same order; one left out here would not be
    // bound by this call.
    VIEW_FIELDS(bg_image, frame_bg_image, title_text, question_button, close_button, msg_text, icon_bg_image,
                effect_coin_rect, icon_pig_sprite, icon_pig_animator, buble_animator, effect_upgrade_rect,
                effect_upgrade_2_rect, current_coin_text, current_coin_parent_rect, mark_image,
                progress_slider, min_coin_text, min_coin_rect, max_coin_text, max_coin_rect, time_text,
                time_parent_rect, time_bg_rect, buy_text, buy_button, frame_bg_rect, bg_button, buy_rect,
                buy_image);
}

}  // namespace Lurix
