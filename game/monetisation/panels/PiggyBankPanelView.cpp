// The widgets of the piggy bank.
#include "game/monetisation/panels/PiggyBankPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(PiggyBankPanelView, "Lurix.PiggyBankPanelView")

void PiggyBankPanelView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("frame_bg_image", frame_bg_image);
    Bind("title_text", title_text);
    Bind("question_button", question_button);
    Bind("close_button", close_button);
    Bind("msg_text", msg_text);
    Bind("icon_bg_image", icon_bg_image);
    Bind("effect_coin_rect", effect_coin_rect);
    Bind("icon_pig_sprite", icon_pig_sprite);
    Bind("icon_pig_animator", icon_pig_animator);
    Bind("buble_animator", buble_animator);
    Bind("effect_upgrade_rect", effect_upgrade_rect);
    Bind("effect_upgrade_2_rect", effect_upgrade_2_rect);
    Bind("current_coin_text", current_coin_text);
    Bind("current_coin_parent_rect", current_coin_parent_rect);
    Bind("mark_image", mark_image);
    Bind("progress_slider", progress_slider);
    Bind("min_coin_text", min_coin_text);
    Bind("min_coin_rect", min_coin_rect);
    Bind("max_coin_text", max_coin_text);
    Bind("max_coin_rect", max_coin_rect);
    Bind("time_text", time_text);
    Bind("time_parent_rect", time_parent_rect);
    Bind("time_bg_rect", time_bg_rect);
    Bind("buy_text", buy_text);
    Bind("buy_button", buy_button);
    Bind("frame_bg_rect", frame_bg_rect);
    Bind("bg_button", bg_button);
    Bind("buy_rect", buy_rect);
    Bind("buy_image", buy_image);
}

}  // namespace Lurix
