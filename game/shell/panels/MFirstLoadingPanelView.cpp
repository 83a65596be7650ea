// The launch screen's widgets.
#include "game/shell/panels/MFirstLoadingPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MFirstLoadingPanelView, "Lurix.MFirstLoadingPanelView")

void MFirstLoadingPanelView::BindFields() {
    VBaseLoadingPanelView::BindFields();
    Bind("button_play", button_play);
    Bind("button_facebook", button_facebook);
    Bind("note_text", note_text);
    Bind("image_mask", image_mask);
}

}  // namespace Lurix
