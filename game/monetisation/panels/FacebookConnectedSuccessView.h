// The widgets of the social sign-in's success notice.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the handles through which MFacebookConnectedSuccessPanel reaches its widgets after
// fetching the view in DoStart. The panel puts text into title_text and continue_text, and wires
// close_button and continue_button to one handler, so continuing is the same as closing.
class FacebookConnectedSuccessView : public VView {
    ENGINE_TYPE(FacebookConnectedSuccessView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_bg_rect;
    engine::Handle<engine::Image> frame_bg_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Button> continue_button;
    engine::Handle<engine::RectTransform> continue_rect;
    engine::Handle<engine::Text> continue_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
