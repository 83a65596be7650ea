// The widgets of the piggy award: the player coins and the bought pig.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds handles only and has no logic of its own: BindFields fills them, and the code that shows
// the award works through them.
class PiggyAwardPanelView : public VView {
    ENGINE_TYPE(PiggyAwardPanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Text> coin_text;
    engine::Handle<engine::RectTransform> coin_rect;
    engine::Handle<engine::RectTransform> coin_bg_rect;
    engine::Handle<engine::RectTransform> effect_Piggy_bank_rect;
    // An Image component despite its suffix, so the picture is changed through it.
    engine::Handle<engine::Image> pig_icon_sprite;
    engine::Handle<engine::Animator> pig_animator;
    engine::Handle<engine::Button> bg_button;

  protected:
    // A handle added above must also be listed in this override.
    void BindFields() override;
};

}  // namespace Lurix
