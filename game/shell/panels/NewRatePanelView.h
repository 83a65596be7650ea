// The widgets of the rating question: dim and frame, title, message, the yes button and the close button.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class NewRatePanelView : public VView {
    ENGINE_TYPE(NewRatePanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Image> frame_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Text> message_text;
    engine::Handle<engine::Button> yes_button;
    engine::Handle<engine::RectTransform> yes_rect;
    engine::Handle<engine::Text> yes_text;
    engine::Handle<engine::Button> close_button;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
