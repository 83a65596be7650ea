// View binding from the template's marker.
#include "framework/ui/VView.h"

#include "framework/ui/VViewMarker.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VView, "Lurix.VView")
ENGINE_TYPE_DEFINE(MaskPanelView, "Lurix.MaskPanelView")

void VView::BindFromMarker() {
    _marker = sceneObject() ? sceneObject()->GetComponent<VViewMarker>() : nullptr;
    if (_marker == nullptr) return;
    BindFields();
    _marker = nullptr;
}

engine::Object* VView::Lookup(std::string_view name) const {
    return _marker ? _marker->Find(name) : nullptr;
}

}  // namespace Lurix
