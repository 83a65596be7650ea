// The widgets of a loading panel: the progress bar and the percentage text; either may be missing.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class VBaseLoadingPanelView : public VView {
    ENGINE_TYPE(VBaseLoadingPanelView, VView)

    engine::Handle<engine::Slider> progress_bar;
    engine::Handle<engine::Text> progress_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
