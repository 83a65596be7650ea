// The in-play screen's widgets.
#include "game/levels/panels/GamingView.h"

namespace Lurix {

// Defines the in-play screen's runtime type and binds its widgets. BindFields runs the base view's
// binding before its own list.
ENGINE_TYPE_DEFINE(GamingView, "Lurix.GamingView")

void GamingView::BindFields() {
    VView::BindFields();
    // The list covers all the handles the class declares, in their order there; a new booster or
    // menu widget needs an entry in both places.
    VIEW_FIELDS(top_area, coin_area, coin_bg_image, more_coin_button, coin_flash_effect, coin_text,
                coin_text_area, key_area, key_text, bottom_bar, bottom_bar_image, add_five_area,
                add_five_button, add_five_image, add_five_price_text, add_three_area, add_three_button,
                add_three_image, add_three_text, undo_area, undo_button, undo_price_text, wild_area,
                wild_button, wild_price_text, wild_progress_image, end_game_area, end_game_button,
                end_game_text, menu_area, menu_button, music_button, music_image, sound_button, sound_image,
                exit_button, progress_area, progress_text);
}

}  // namespace Lurix
