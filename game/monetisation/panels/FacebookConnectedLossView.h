// The widgets of the social sign-in's failure notice.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the handles through which MFacebookConnectedLossPanel reaches its widgets after fetching
// the view in DoStart. The panel puts text into title_text and ok_text, and wires close_button and
// ok_button to the same handler, so both close the notice.
class FacebookConnectedLossView : public VView {
    ENGINE_TYPE(FacebookConnectedLossView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_bg_rect;
    engine::Handle<engine::Image> frame_bg_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Button> ok_button;
    engine::Handle<engine::RectTransform> ok_rect;
    engine::Handle<engine::Text> ok_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
