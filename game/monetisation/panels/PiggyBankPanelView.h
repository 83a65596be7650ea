// The widgets of the piggy bank: title, help and close, state message, pig, saved coins against the bar, time
// and buy.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Gives the piggy bank's code typed access to its widgets without holding any state or rules of
// the bank itself. BindFields has to run before the handles are used. Texts, rects, images and
// animators of one element are separate handles, so changing one does not update the others.
class PiggyBankPanelView : public VView {
    ENGINE_TYPE(PiggyBankPanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Image> frame_bg_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> question_button;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Text> msg_text;
    engine::Handle<engine::Image> icon_bg_image;
    engine::Handle<engine::RectTransform> effect_coin_rect;
    // An Image component, not a bare sprite; the animator below is a separate handle for the pig.
    engine::Handle<engine::Image> icon_pig_sprite;
    engine::Handle<engine::Animator> icon_pig_animator;
    engine::Handle<engine::Animator> buble_animator;
    engine::Handle<engine::RectTransform> effect_upgrade_rect;
    engine::Handle<engine::RectTransform> effect_upgrade_2_rect;
    engine::Handle<engine::Text> current_coin_text;
    engine::Handle<engine::RectTransform> current_coin_parent_rect;
    engine::Handle<engine::Image> mark_image;
    // Nothing here ties the bar to the coin texts around it, so a new amount has to be written to
    // both.
    engine::Handle<engine::Slider> progress_slider;
    engine::Handle<engine::Text> min_coin_text;
    engine::Handle<engine::RectTransform> min_coin_rect;
    engine::Handle<engine::Text> max_coin_text;
    engine::Handle<engine::RectTransform> max_coin_rect;
    engine::Handle<engine::Text> time_text;
    engine::Handle<engine::RectTransform> time_parent_rect;
    engine::Handle<engine::RectTransform> time_bg_rect;
    engine::Handle<engine::Text> buy_text;
    // The button, its label, its rect and its image are four handles, the last two declared
    // further down.
    engine::Handle<engine::Button> buy_button;
    engine::Handle<engine::RectTransform> frame_bg_rect;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> buy_rect;
    engine::Handle<engine::Image> buy_image;

  protected:
    // Protected, so code outside the view hierarchy cannot call it through this type.
    void BindFields() override;
};

}  // namespace Lurix
