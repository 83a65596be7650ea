// The loading bar's view with the decoration of the game's loading templates (clouds and the
// windmill); only the templates refer to the decoration.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "framework/resources/VBaseLoadingPanelView.h"

namespace Lurix {

class MBaseLoadingPanelView : public VBaseLoadingPanelView {
    ENGINE_TYPE(MBaseLoadingPanelView, VBaseLoadingPanelView)

    engine::Handle<engine::Image> cloud_0;
    engine::Handle<engine::Image> cloud_1;
    engine::Handle<engine::Image> cloud_2;
    engine::Handle<engine::Image> cloud_3;
    engine::Handle<engine::Image> cloud_4;
    engine::Handle<engine::Image> wind_mill;
    engine::Handle<engine::Image> wind_mill_leaf;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
