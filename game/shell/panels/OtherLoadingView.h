// The windmill and the "Loading..." label of the scene-switch and level loading screens. It sits
// beside the loading bar's view on the template root and binds from the same marker.
#pragma once

#include "engine/object/Handle.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class OtherLoadingView : public VView {
    ENGINE_TYPE(OtherLoadingView, VView)

    engine::Handle<engine::Image> windMill_image;
    engine::Handle<engine::Image> windMillLeaf_image;
    engine::Handle<engine::Text> loading_text;

    // The view on a panel's instance, bound; null when the template has none.
    static OtherLoadingView* FindOn(engine::SceneObject* instance);
    // Turns the blades by the frame's share of -120 degrees a second.
    void TurnLeaf();

  protected:
    void BindFields() override;
};

}  // namespace Lurix
