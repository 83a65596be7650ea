// The widgets of the home screen piggy icon: the button, the pig and the time left.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class PiggyItemView : public VView {
    ENGINE_TYPE(PiggyItemView, VView)

    engine::Handle<engine::Image> icon_image;
    engine::Handle<engine::RectTransform> icon_rect;
    engine::Handle<engine::Text> time_text;
    engine::Handle<engine::Button> icon_bottom_button;
    engine::Handle<engine::RectTransform> icon_bottom_rect;
    engine::Handle<engine::Image> icon_bottom_image;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
