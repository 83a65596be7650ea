// The reward card's widgets.
#include "game/play/views/MSpecialPokerView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSpecialPokerView, "Lurix.MSpecialPokerView")

void MSpecialPokerView::BindFields() {
    VView::BindFields();
    Bind("front_image", front_image);
    Bind("count_text", count_text);
}

}  // namespace Lurix
