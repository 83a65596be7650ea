// UI component: wrapping a scene object.
#include "framework/ui/VUIComponent.h"

namespace Lurix {

// Ties a component to a scene object, binding its view if it has one.
ENGINE_TYPE_DEFINE(VUIComponent, "Lurix.VUIComponent")

VUIComponent::VUIComponent(engine::SceneObject* gb) {
    Wrap(gb);
}

void VUIComponent::Wrap(engine::SceneObject* gb) {
    _sceneobject = gb;
    // Null is accepted, as when the component pool supplied no copy.
    if (gb == nullptr) return;
    VView* view = gb->GetComponent<VView>();
    _view = view;
    if (view != nullptr) view->BindFromMarker();
    _recttransform = gb->rectTransform();
}

}  // namespace Lurix
