// The reward card's widgets.
#include "game/play/views/MSpecialPokerView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSpecialPokerView, "Lurix.MSpecialPokerView")

void MSpecialPokerView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(front_image, count_text);
}

}  // namespace Lurix
