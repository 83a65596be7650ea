// The loading bar's view with the decoration of the game's loading templates (the windmill);
// only the templates refer to the decoration.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "framework/resources/VBaseLoadingPanelView.h"

namespace Lurix {

class MBaseLoadingPanelView : public VBaseLoadingPanelView {
    ENGINE_TYPE(MBaseLoadingPanelView, VBaseLoadingPanelView)

    engine::Handle<engine::Image> wind_mill;
    engine::Handle<engine::Image> wind_mill_leaf;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
