// The win screen's widgets.
#include "game/levels/panels/BalanceWinView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(BalanceWinView, "Lurix.BalanceWinView")

void BalanceWinView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("star_area", star_area);
    Bind("star_icon", star_icon);
    Bind("star_text", star_text);
    Bind("coin_area", coin_area);
    Bind("coin_icon", coin_icon);
    Bind("coin_text", coin_text);
    Bind("coin_text_area", coin_text_area);
    Bind("ticket_strip", ticket_strip);
    Bind("ticket_icon", ticket_icon);
    Bind("ticket_text", ticket_text);
    Bind("title", title);
    Bind("title_text", title_text);
    Bind("level_clear_text", level_clear_text);
    Bind("level_clear_rect", level_clear_rect);
    Bind("medal", medal);
    Bind("medal_image", medal_image);
    Bind("piggy_area", piggy_area);
    Bind("piggy_image", piggy_image);
    Bind("piggy_title_text", piggy_title_text);
    Bind("piggy_full_text", piggy_full_text);
    Bind("piggy_coin_line", piggy_coin_line);
    Bind("piggy_plus_text", piggy_plus_text);
    Bind("piggy_coin_text", piggy_coin_text);
    Bind("items_area", items_area);
    Bind("score_group", score_group);
    Bind("combo_title_text", combo_title_text);
    Bind("combo_value_text", combo_value_text);
    Bind("base_title_text", base_title_text);
    Bind("base_value_text", base_value_text);
    Bind("earned_title_text", earned_title_text);
    Bind("earned_value_text", earned_value_text);
    Bind("coin_image", coin_image);
    Bind("earned_area", earned_area);
    Bind("coin_button_area", coin_button_area);
    Bind("get_rect", get_rect);
    Bind("get_button", get_button);
    Bind("get_text", get_text);
    Bind("double_rect", double_rect);
    Bind("double_button", double_button);
    Bind("double_text", double_text);
    Bind("expert_area", expert_area);
    Bind("to_map_rect", to_map_rect);
    Bind("to_map_button", to_map_button);
    Bind("to_map_text", to_map_text);
    Bind("next_level_rect", next_level_rect);
    Bind("next_level_button", next_level_button);
    Bind("next_level_text", next_level_text);
    Bind("cost_area", cost_area);
    Bind("cost_image", cost_image);
    Bind("cost_text", cost_text);
    Bind("press_effect", press_effect);
    Bind("continue_text", continue_text);
    Bind("surface_button", surface_button);
    Bind("surface_rect", surface_rect);
    Bind("star_click_effect_1", star_click_effect_1);
    Bind("star_click_effect_2", star_click_effect_2);
    Bind("coin_click_effect", coin_click_effect);
    Bind("ticket_effect", ticket_effect);
    Bind("light_effect", light_effect);
    Bind("icon_anim", icon_anim);
    Bind("decoration", decoration);
    Bind("decoration_left", decoration_left);
    Bind("decoration_right", decoration_right);
    Bind("fireworks", fireworks);
}

}  // namespace Lurix
