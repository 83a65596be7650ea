// The widgets of a building's tip.
#include "game/home/panels/SceneTipComponentView.h"

namespace Lurix {

// Registers the tip's view type and binds its nine widgets, running the base class's binding
// before naming its own to VIEW_FIELDS.
ENGINE_TYPE_DEFINE(SceneTipComponentView, "Lurix.SceneTipComponentView")

void SceneTipComponentView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(start_node_button, start_cost_star_text, start_time_slider, start_cost_time_text,
                doing_node_button, start_cost_gold_text, doing_time_slider, doing_cost_time_text,
                complete_node_button);
}

}  // namespace Lurix
