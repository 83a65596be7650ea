// The widgets of the piggy bank help: title, message, three lines and the continue hint.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class PiggyIntroductionPanelView : public VView {
    ENGINE_TYPE(PiggyIntroductionPanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Text> msg_text;
    engine::Handle<engine::Text> text_1_text;
    engine::Handle<engine::Text> text_2_text;
    engine::Handle<engine::Text> text_3_text;
    engine::Handle<engine::Text> to_continue_text;
    engine::Handle<engine::Button> bg_button;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
