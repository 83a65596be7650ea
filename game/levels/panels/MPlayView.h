// The widgets of the board: the card parent (the cards and their shadows live under it), the
// places of the desk, the stock and the hand, and the top bar with the combo progress and the
// current and next combo awards, the tool basket that the start-of-level cards fly from (with a
// canvas of its own to raise it over the cards), the combo coin effect and the bar's glow.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class MPlayView : public VView {
    ENGINE_TYPE(MPlayView, VView)

    // The top bar's anchored y once the in-play screen has brought it in.
    static constexpr float kTopBarInY = -94.5f;

    engine::Handle<engine::RectTransform> poker_parent;
    engine::Handle<engine::RectTransform> desk_anchor;
    engine::Handle<engine::RectTransform> repertory_anchor;
    engine::Handle<engine::RectTransform> hand_anchor;
    engine::Handle<engine::RectTransform> repertory_start_anchor;
    engine::Handle<engine::RectTransform> repertory_end_anchor;
    engine::Handle<engine::RectTransform> top_bar;
    engine::Handle<engine::Image> top_bar_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::RectTransform> combo_progress;
    engine::Handle<engine::GridLayout> combo_progress_grid;
    engine::Handle<engine::Image> current_award_image;
    engine::Handle<engine::Image> next_award_image;
    engine::Handle<engine::RectTransform> tool_basket_area;
    engine::Handle<engine::Canvas> tool_basket_canvas;
    engine::Handle<engine::Image> tool_basket_image;
    engine::Handle<engine::SceneObject> combo_coin_effect;
    engine::Handle<engine::SceneObject> combo_glow;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
