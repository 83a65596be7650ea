// The board's widgets.
#include "game/levels/panels/MPlayView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MPlayView, "Lurix.MPlayView")

void MPlayView::BindFields() {
    VView::BindFields();
    Bind("poker_parent", poker_parent);
    Bind("desk_anchor", desk_anchor);
    Bind("repertory_anchor", repertory_anchor);
    Bind("hand_anchor", hand_anchor);
    Bind("repertory_start_anchor", repertory_start_anchor);
    Bind("repertory_end_anchor", repertory_end_anchor);
    Bind("top_bar", top_bar);
    Bind("top_bar_image", top_bar_image);
    Bind("title_text", title_text);
    Bind("combo_progress", combo_progress);
    Bind("combo_progress_grid", combo_progress_grid);
    Bind("current_award_image", current_award_image);
    Bind("next_award_image", next_award_image);
    Bind("tool_basket_area", tool_basket_area);
    Bind("tool_basket_canvas", tool_basket_canvas);
    Bind("tool_basket_image", tool_basket_image);
    Bind("combo_coin_effect", combo_coin_effect);
    Bind("combo_glow", combo_glow);
}

}  // namespace Lurix
