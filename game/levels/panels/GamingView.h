// The widgets of the in-play screen, by role: the coin area, the key counter, the bottom bar with
// the booster buttons (wild card, undo, +5, +3 video), the end-game button, the fold-out menu
// with music, sound and exit, and the board progress.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class GamingView : public VView {
    ENGINE_TYPE(GamingView, VView)

    engine::Handle<engine::RectTransform> top_area;
    engine::Handle<engine::RectTransform> coin_area;
    engine::Handle<engine::Image> coin_bg_image;
    engine::Handle<engine::Button> more_coin_button;
    engine::Handle<engine::SceneObject> coin_flash_effect;
    engine::Handle<engine::Text> coin_text;
    engine::Handle<engine::RectTransform> coin_text_area;
    engine::Handle<engine::RectTransform> key_area;
    engine::Handle<engine::Text> key_text;
    engine::Handle<engine::RectTransform> bottom_bar;
    engine::Handle<engine::Image> bottom_bar_image;
    engine::Handle<engine::RectTransform> add_five_area;
    engine::Handle<engine::Button> add_five_button;
    engine::Handle<engine::Image> add_five_image;
    engine::Handle<engine::Text> add_five_price_text;
    engine::Handle<engine::RectTransform> add_three_area;
    engine::Handle<engine::Button> add_three_button;
    engine::Handle<engine::Image> add_three_image;
    engine::Handle<engine::Text> add_three_text;
    engine::Handle<engine::RectTransform> undo_area;
    engine::Handle<engine::Button> undo_button;
    engine::Handle<engine::Text> undo_price_text;
    engine::Handle<engine::RectTransform> wild_area;
    engine::Handle<engine::Button> wild_button;
    engine::Handle<engine::Text> wild_price_text;
    // The lottery bar under the wild button.
    engine::Handle<engine::Image> wild_progress_image;
    engine::Handle<engine::RectTransform> end_game_area;
    engine::Handle<engine::Button> end_game_button;
    engine::Handle<engine::Text> end_game_text;
    engine::Handle<engine::RectTransform> menu_area;
    engine::Handle<engine::Button> menu_button;
    engine::Handle<engine::Button> music_button;
    engine::Handle<engine::Image> music_image;
    engine::Handle<engine::Button> sound_button;
    engine::Handle<engine::Image> sound_image;
    engine::Handle<engine::Button> exit_button;
    engine::Handle<engine::RectTransform> progress_area;
    engine::Handle<engine::Text> progress_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
