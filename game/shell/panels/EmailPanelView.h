// The widgets of the offer to write to support: dim and frame, message, the contact and no buttons.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class EmailPanelView : public VView {
    ENGINE_TYPE(EmailPanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Image> frame_image;
    engine::Handle<engine::Text> message_text;
    engine::Handle<engine::Button> contact_button;
    engine::Handle<engine::RectTransform> contact_rect;
    engine::Handle<engine::Text> contact_text;
    engine::Handle<engine::Button> no_button;
    engine::Handle<engine::RectTransform> no_rect;
    engine::Handle<engine::Text> no_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
