// The widgets of the scene title banner: the banner and the scene's name on it.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class SceneTitlePanelView : public VView {
    ENGINE_TYPE(SceneTitlePanelView, VView)

    engine::Handle<engine::RectTransform> scene_name_image;
    engine::Handle<engine::Text> scene_name_text;

  protected:
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(scene_name_image, scene_name_text);
    }
};

}  // namespace Lurix
