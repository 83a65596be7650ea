// Loading panel view.
#include "framework/resources/VBaseLoadingPanelView.h"

namespace Lurix {

// Binds the slider and text of a loading panel after the base view's fields.
ENGINE_TYPE_DEFINE(VBaseLoadingPanelView, "Lurix.VBaseLoadingPanelView")

void VBaseLoadingPanelView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(progress_bar, progress_text);
}

}  // namespace Lurix
