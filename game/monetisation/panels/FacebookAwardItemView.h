// The widgets of the home screen's social-login award icon.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "framework/ui/VView.h"

namespace Lurix {

class FacebookAwardItemView : public VView {
    ENGINE_TYPE(FacebookAwardItemView, VView)

    engine::Handle<engine::Button> icon_button;
    engine::Handle<engine::RectTransform> icon_rect;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
