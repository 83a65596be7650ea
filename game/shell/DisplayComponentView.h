// The widgets of the reward sub-view: dim, frame, shelter, the no and yes buttons and the group that holds
// the entries.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class DisplayComponentView : public VView {
    ENGINE_TYPE(DisplayComponentView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_rect;
    engine::Handle<engine::Image> frame_image;
    engine::Handle<engine::Image> shelter_image;
    engine::Handle<engine::Button> no_button;
    engine::Handle<engine::RectTransform> no_rect;
    engine::Handle<engine::Text> no_text;
    engine::Handle<engine::Button> yes_button;
    engine::Handle<engine::RectTransform> yes_rect;
    engine::Handle<engine::Text> yes_text;
    engine::Handle<engine::RectTransform> items_rect;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
