// The in-play screen's widgets.
#include "game/levels/panels/GamingView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(GamingView, "Lurix.GamingView")

void GamingView::BindFields() {
    VView::BindFields();
    Bind("top_area", top_area);
    Bind("coin_area", coin_area);
    Bind("coin_bg_image", coin_bg_image);
    Bind("more_coin_button", more_coin_button);
    Bind("coin_flash_effect", coin_flash_effect);
    Bind("coin_text", coin_text);
    Bind("coin_text_area", coin_text_area);
    Bind("key_area", key_area);
    Bind("key_text", key_text);
    Bind("bottom_bar", bottom_bar);
    Bind("bottom_bar_image", bottom_bar_image);
    Bind("add_five_area", add_five_area);
    Bind("add_five_button", add_five_button);
    Bind("add_five_image", add_five_image);
    Bind("add_five_price_text", add_five_price_text);
    Bind("add_three_area", add_three_area);
    Bind("add_three_button", add_three_button);
    Bind("add_three_image", add_three_image);
    Bind("add_three_text", add_three_text);
    Bind("undo_area", undo_area);
    Bind("undo_button", undo_button);
    Bind("undo_price_text", undo_price_text);
    Bind("wild_area", wild_area);
    Bind("wild_button", wild_button);
    Bind("wild_price_text", wild_price_text);
    Bind("wild_progress_image", wild_progress_image);
    Bind("end_game_area", end_game_area);
    Bind("end_game_button", end_game_button);
    Bind("end_game_text", end_game_text);
    Bind("menu_area", menu_area);
    Bind("menu_button", menu_button);
    Bind("music_button", music_button);
    Bind("music_image", music_image);
    Bind("sound_button", sound_button);
    Bind("sound_image", sound_image);
    Bind("exit_button", exit_button);
    Bind("progress_area", progress_area);
    Bind("progress_text", progress_text);
}

}  // namespace Lurix
