// The card-back choice's widgets.
#include "game/play/panels/PokerBackStyleView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(PokerBackStyleView, "Lurix.PokerBackStyleView")
ENGINE_TYPE_DEFINE(PokerBackStyleItemView, "Lurix.PokerBackStyleItemView")

void PokerBackStyleView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("frame", frame);
    Bind("frame_bg_image", frame_bg_image);
    Bind("title_text", title_text);
    Bind("close_button", close_button);
    Bind("content", content);
    Bind("viewport", viewport);
    Bind("viewport_grid", viewport_grid);
}

void PokerBackStyleItemView::BindFields() {
    VView::BindFields();
    Bind("bg_button", bg_button);
    Bind("bg_image", bg_image);
    Bind("check_gou_image", check_gou_image);
}

}  // namespace Lurix
