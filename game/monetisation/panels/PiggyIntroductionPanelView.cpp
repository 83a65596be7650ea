// The widgets of the piggy bank help.
#include "game/monetisation/panels/PiggyIntroductionPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(PiggyIntroductionPanelView, "Lurix.PiggyIntroductionPanelView")

void PiggyIntroductionPanelView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, title_text, msg_text, text_1_text, text_2_text, text_3_text, to_continue_text,
                bg_button);
}

}  // namespace Lurix
