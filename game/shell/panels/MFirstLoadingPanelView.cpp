// The launch screen's widgets.
#include "game/shell/panels/MFirstLoadingPanelView.h"

namespace Lurix {

// Registers the view's type and binds its four own widget fields after the base view has bound its
// fields.
ENGINE_TYPE_DEFINE(MFirstLoadingPanelView, "Lurix.MFirstLoadingPanelView")

void MFirstLoadingPanelView::BindFields() {
    VBaseLoadingPanelView::BindFields();
    VIEW_FIELDS(button_play, button_facebook, note_text, image_mask);
}

}  // namespace Lurix
