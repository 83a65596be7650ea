// Loading panel view.
#include "framework/resources/VBaseLoadingPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VBaseLoadingPanelView, "Lurix.VBaseLoadingPanelView")

void VBaseLoadingPanelView::BindFields() {
    VView::BindFields();
    Bind("progress_bar", progress_bar);
    Bind("progress_text", progress_text);
}

}  // namespace Lurix
