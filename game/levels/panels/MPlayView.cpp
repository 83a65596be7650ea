// The board's widgets.
#include "game/levels/panels/MPlayView.h"

namespace Lurix {

// Registers the view's type and binds its widget handles, the base class's first; a widget added
// to the class must join this list to be bound.
ENGINE_TYPE_DEFINE(MPlayView, "Lurix.MPlayView")

void MPlayView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(poker_parent, desk_anchor, repertory_anchor, hand_anchor, repertory_start_anchor,
                repertory_end_anchor, top_bar, top_bar_image, title_text, combo_progress, combo_progress_grid,
                current_award_image, next_award_image, tool_basket_area, tool_basket_canvas,
                tool_basket_image, combo_coin_effect, combo_glow);
}

}  // namespace Lurix
