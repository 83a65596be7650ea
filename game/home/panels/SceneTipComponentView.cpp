// The widgets of a building's tip.
#include "game/home/panels/SceneTipComponentView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(SceneTipComponentView, "Lurix.SceneTipComponentView")

void SceneTipComponentView::BindFields() {
    VView::BindFields();
    Bind("start_node_button", start_node_button);
    Bind("start_cost_star_text", start_cost_star_text);
    Bind("start_time_slider", start_time_slider);
    Bind("start_cost_time_text", start_cost_time_text);
    Bind("doing_node_button", doing_node_button);
    Bind("start_cost_gold_text", start_cost_gold_text);
    Bind("doing_time_slider", doing_time_slider);
    Bind("doing_cost_time_text", doing_cost_time_text);
    Bind("complete_node_button", complete_node_button);
}

}  // namespace Lurix
