// The card-back choice's widgets.
#include "game/play/panels/PokerBackStyleView.h"

namespace Lurix {

// Binds the fields of the panel's view and of the item's view to their widgets through
// VIEW_FIELDS, after the base class has bound its own; a new widget needs its field listed here.
ENGINE_TYPE_DEFINE(PokerBackStyleView, "Lurix.PokerBackStyleView")
ENGINE_TYPE_DEFINE(PokerBackStyleItemView, "Lurix.PokerBackStyleItemView")

void PokerBackStyleView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, frame, frame_bg_image, title_text, close_button, content, viewport,
                viewport_grid);
}

void PokerBackStyleItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_button, bg_image, check_gou_image);
}

}  // namespace Lurix
