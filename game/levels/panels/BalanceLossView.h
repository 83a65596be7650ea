// The loss screen's widgets: the coin and ticket strips, the title, the card and cloth, the
// collected coins, and the to-map and retry buttons with the retry's cost.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the loss screen's widgets as typed handles and contains no behaviour of its own.
// BindFields names them all in one list, so the members here and that list have to change
// together. The public handles are there for other code to read, while binding stays protected.
class BalanceLossView : public VView {
    ENGINE_TYPE(BalanceLossView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> coin_area;
    engine::Handle<engine::Text> coin_text;
    engine::Handle<engine::RectTransform> coin_text_area;
    // The strip's container, apart from the icon and number below.
    engine::Handle<engine::RectTransform> ticket_strip;
    engine::Handle<engine::Image> ticket_icon;
    engine::Handle<engine::Text> ticket_text;
    engine::Handle<engine::RectTransform> title;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::RectTransform> card;
    engine::Handle<engine::RectTransform> cloth;
    engine::Handle<engine::RectTransform> layout_area;
    engine::Handle<engine::Text> collected_label;
    engine::Handle<engine::Image> coin_image;
    engine::Handle<engine::Text> collected_value;
    // Container, button and label are separate handles, so placing, tapping and wording can each
    // be handled alone; the retry button follows the same pattern.
    engine::Handle<engine::RectTransform> to_map_rect;
    engine::Handle<engine::Button> to_map_button;
    engine::Handle<engine::Text> to_map_text;
    engine::Handle<engine::RectTransform> retry_rect;
    engine::Handle<engine::Button> retry_button;
    engine::Handle<engine::Text> retry_text;
    // The retry's price has its own container, apart from the retry label.
    engine::Handle<engine::RectTransform> cost_area;
    engine::Handle<engine::Image> cost_image;
    engine::Handle<engine::Text> cost_text;
    engine::Handle<engine::SceneObject> press_effect;
    engine::Handle<engine::SceneObject> ticket_effect;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
