// The launch screen's widgets: the loading bar of every loading panel, plus the Play button, the
// hidden social button, the first-launch note and the mask shown while a sign-in runs.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/resources/VBaseLoadingPanelView.h"

namespace Lurix {

class MFirstLoadingPanelView : public VBaseLoadingPanelView {
    ENGINE_TYPE(MFirstLoadingPanelView, VBaseLoadingPanelView)

    engine::Handle<engine::Button> button_play;
    engine::Handle<engine::Button> button_facebook;
    engine::Handle<engine::Text> note_text;
    engine::Handle<engine::Image> image_mask;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
