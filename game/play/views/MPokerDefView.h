// The widgets of a card ("poker_def"): the flip node with its timeline stepper, the back and face
// images under it, the sun-lock overlay, the hint marker, the bonus label and the click target.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/play/views/MPlayAbleCtrl.h"

namespace Lurix {

class MPokerDefView : public VView {
    ENGINE_TYPE(MPokerDefView, VView)

    engine::Handle<MPlayAbleCtrl> front2back_ctrl_mplayablectrl;
    engine::Handle<engine::Image> back_image;
    engine::Handle<engine::Image> lock_by_sun_image;
    engine::Handle<engine::Image> front_image;
    engine::Handle<engine::Image> hint_image;
    engine::Handle<engine::Text> bonus_text;
    engine::Handle<engine::Button> poker_button;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
