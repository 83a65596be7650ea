// The win screen's widgets.
#include "game/levels/panels/BalanceWinView.h"

namespace Lurix {

// Defines the win screen's runtime type and binds its widgets in a single step. BindFields lets
// the base view go first and then hands the handles declared in the class to VIEW_FIELDS.
ENGINE_TYPE_DEFINE(BalanceWinView, "Lurix.BalanceWinView")

void BalanceWinView::BindFields() {
    VView::BindFields();
    // The list names the same members as the class, in the same order, which makes the two easy to
    // compare. A member left out here would not be bound by this call, and a renamed one has to be
    // renamed here as well.
    VIEW_FIELDS(bg_image, bg_button, star_area, star_icon, star_text, coin_area, coin_icon, coin_text,
                coin_text_area, ticket_strip, ticket_icon, ticket_text, title, title_text, level_clear_text,
                level_clear_rect, medal, medal_image, piggy_area, piggy_image, piggy_title_text,
                piggy_full_text, piggy_coin_line, piggy_plus_text, piggy_coin_text, items_area, score_group,
                combo_title_text, combo_value_text, base_title_text, base_value_text, earned_title_text,
                earned_value_text, coin_image, earned_area, coin_button_area, get_rect, get_button, get_text,
                double_rect, double_button, double_text, expert_area, to_map_rect, to_map_button, to_map_text,
                next_level_rect, next_level_button, next_level_text, cost_area, cost_image, cost_text,
                press_effect, continue_text, surface_button, surface_rect, star_click_effect_1,
                star_click_effect_2, coin_click_effect, ticket_effect, light_effect, icon_anim, decoration,
                decoration_left, decoration_right, fireworks);
}

}  // namespace Lurix
