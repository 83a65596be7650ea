// The widgets of a building's tip: the build, in-build and complete nodes.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the widgets of a building's tip in three groups, one for each node, and fills them through
// BindFields. It has no logic of its own.
class SceneTipComponentView : public VView {
    ENGINE_TYPE(SceneTipComponentView, VView)

    engine::Handle<engine::Button> start_node_button;
    engine::Handle<engine::Text> start_cost_star_text;
    engine::Handle<engine::Slider> start_time_slider;
    engine::Handle<engine::Text> start_cost_time_text;
    engine::Handle<engine::Button> doing_node_button;
    // Despite its start_ prefix, this label stands among the in-build widgets, both here and in
    // the binding list.
    engine::Handle<engine::Text> start_cost_gold_text;
    engine::Handle<engine::Slider> doing_time_slider;
    engine::Handle<engine::Text> doing_cost_time_text;
    engine::Handle<engine::Button> complete_node_button;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
