// The widgets of the video offer window: dim, frame, title, the award's icon and message, and the
// close and confirm buttons.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class IncentiveVideoWindowPanelView : public VView {
    ENGINE_TYPE(IncentiveVideoWindowPanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_bg_rect;
    engine::Handle<engine::RectTransform> image_title_rect;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Image> award_icon_image;
    engine::Handle<engine::Text> msg_text;
    engine::Handle<engine::Button> confirm_button;
    engine::Handle<engine::Text> confirm_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
