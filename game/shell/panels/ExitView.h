// The widgets of the quit confirmation: dim and frame, the question, the title, the close button
// and the continue and quit buttons with their labels.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class ExitView : public VView {
    ENGINE_TYPE(ExitView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Image> frame_image;
    engine::Handle<engine::Text> content_text;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Button> continue_button;
    engine::Handle<engine::RectTransform> continue_rect;
    engine::Handle<engine::Text> continue_text;
    engine::Handle<engine::Button> quit_button;
    engine::Handle<engine::RectTransform> quit_rect;
    engine::Handle<engine::Text> quit_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
