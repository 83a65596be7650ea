// The widgets of the message box: dim and frame, title bar, close button, shelter, message, icon
// row, and the left and right buttons with their labels.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class NormalPopupView : public VView {
    ENGINE_TYPE(NormalPopupView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Image> frame_image;
    engine::Handle<engine::RectTransform> title_rect;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Image> shelter_image;
    engine::Handle<engine::Text> msg_text;
    engine::Handle<engine::RectTransform> icon_rect;
    engine::Handle<engine::Button> left_button;
    engine::Handle<engine::RectTransform> left_rect;
    engine::Handle<engine::Text> left_text;
    engine::Handle<engine::Button> right_button;
    engine::Handle<engine::RectTransform> right_rect;
    engine::Handle<engine::Text> right_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
