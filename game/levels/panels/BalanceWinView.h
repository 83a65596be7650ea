// The win screen's widgets: the star, coin and ticket strips, the title and medal, the piggy
// bank, the picked-up items, the score split, the coin buttons, the expert layout's to-map and
// next-level buttons, the continue prompt, the surface that takes the continue tap, and the
// celebration effects.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the win screen's widgets as typed handles, with no game logic. The BindFields override
// names them all in one list, so a handle added, renamed or removed here needs the same change
// there. The type of a handle decides what can be done with it: text and image handles carry
// content, buttons take taps, transforms place a group, and scene objects are switched on and off
// as a whole.
class BalanceWinView : public VView {
    ENGINE_TYPE(BalanceWinView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> star_area;
    engine::Handle<engine::Image> star_icon;
    engine::Handle<engine::Text> star_text;
    // The coin strip has two transforms: this one for the strip and coin_text_area for the part
    // around its number.
    engine::Handle<engine::RectTransform> coin_area;
    engine::Handle<engine::Image> coin_icon;
    engine::Handle<engine::Text> coin_text;
    engine::Handle<engine::RectTransform> coin_text_area;
    engine::Handle<engine::RectTransform> ticket_strip;
    engine::Handle<engine::Image> ticket_icon;
    engine::Handle<engine::Text> ticket_text;
    engine::Handle<engine::RectTransform> title;
    engine::Handle<engine::Text> title_text;
    // A text of its own beside title_text, with its own transform in the next handle.
    engine::Handle<engine::Text> level_clear_text;
    engine::Handle<engine::RectTransform> level_clear_rect;
    engine::Handle<engine::RectTransform> medal;
    engine::Handle<engine::Image> medal_image;
    // The piggy bank's container; its picture, texts and coin line have their own handles below,
    // so parts can change without the whole.
    engine::Handle<engine::RectTransform> piggy_area;
    engine::Handle<engine::Image> piggy_image;
    engine::Handle<engine::Text> piggy_title_text;
    engine::Handle<engine::Text> piggy_full_text;
    engine::Handle<engine::RectTransform> piggy_coin_line;
    engine::Handle<engine::Text> piggy_plus_text;
    engine::Handle<engine::Text> piggy_coin_text;
    engine::Handle<engine::RectTransform> items_area;
    // The container of the score split, whose title and value texts come in pairs below: the title
    // can be set once from the language table while the value changes.
    engine::Handle<engine::RectTransform> score_group;
    engine::Handle<engine::Text> combo_title_text;
    engine::Handle<engine::Text> combo_value_text;
    engine::Handle<engine::Text> base_title_text;
    engine::Handle<engine::Text> base_value_text;
    engine::Handle<engine::Text> earned_title_text;
    engine::Handle<engine::Text> earned_value_text;
    // Not the coin strip's picture, which is coin_icon.
    engine::Handle<engine::Image> coin_image;
    engine::Handle<engine::RectTransform> earned_area;
    // The area for the coin buttons, get and double, each with its own transform, button and
    // label.
    engine::Handle<engine::RectTransform> coin_button_area;
    engine::Handle<engine::RectTransform> get_rect;
    engine::Handle<engine::Button> get_button;
    engine::Handle<engine::Text> get_text;
    engine::Handle<engine::RectTransform> double_rect;
    engine::Handle<engine::Button> double_button;
    engine::Handle<engine::Text> double_text;
    // The expert layout's container, separate from coin_button_area, so that one set of buttons
    // can be shown without the other.
    engine::Handle<engine::RectTransform> expert_area;
    engine::Handle<engine::RectTransform> to_map_rect;
    engine::Handle<engine::Button> to_map_button;
    engine::Handle<engine::Text> to_map_text;
    engine::Handle<engine::RectTransform> next_level_rect;
    engine::Handle<engine::Button> next_level_button;
    engine::Handle<engine::Text> next_level_text;
    // The price shown with a button, as its own container, picture and number.
    engine::Handle<engine::RectTransform> cost_area;
    engine::Handle<engine::Image> cost_image;
    engine::Handle<engine::Text> cost_text;
    engine::Handle<engine::SceneObject> press_effect;
    engine::Handle<engine::Text> continue_text;
    // The button takes the tap and the transform gives its area; continue_text is only the prompt.
    engine::Handle<engine::Button> surface_button;
    engine::Handle<engine::RectTransform> surface_rect;
    // The effects: the star's two click effects, the coin's, the ticket strip's fly-in, the
    // medal's light and sparkle, the side decoration and the fireworks.
    engine::Handle<engine::SceneObject> star_click_effect_1;
    engine::Handle<engine::SceneObject> star_click_effect_2;
    engine::Handle<engine::SceneObject> coin_click_effect;
    engine::Handle<engine::SceneObject> ticket_effect;
    engine::Handle<engine::SceneObject> light_effect;
    engine::Handle<engine::SceneObject> icon_anim;
    engine::Handle<engine::SceneObject> decoration;
    // The two sides are transforms, unlike the scene object handle of the decoration itself, so
    // each side can be placed on its own.
    engine::Handle<engine::RectTransform> decoration_left;
    engine::Handle<engine::RectTransform> decoration_right;
    engine::Handle<engine::SceneObject> fireworks;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
