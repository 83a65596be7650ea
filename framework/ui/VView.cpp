// View binding from the template's marker.
#include "framework/ui/VView.h"

#include "engine/core/LogOnce.h"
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

// A field the marker does not bind is a content fault: one error line for it.
engine::Object* VView::Lookup(std::string_view name) const {
    if (_marker == nullptr) return nullptr;
    engine::Object* found = _marker->Find(name);
    if (found == nullptr) {
        const std::string view(GetType().fullName());
        engine::LogOnce::Error(
            view + "|" + std::string(name),
            view + ": the view field " + std::string(name) + " is not bound by its template's marker");
    }
    return found;
}

}  // namespace Lurix
