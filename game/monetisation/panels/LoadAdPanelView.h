// The widgets of the ad loading panel: the covering background, its button and the message.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class LoadAdPanelView : public VView {
    ENGINE_TYPE(LoadAdPanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::Text> msg_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
