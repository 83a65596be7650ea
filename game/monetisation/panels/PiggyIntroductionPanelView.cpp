// The widgets of the piggy bank help.
#include "game/monetisation/panels/PiggyIntroductionPanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(PiggyIntroductionPanelView, "Lurix.PiggyIntroductionPanelView")

void PiggyIntroductionPanelView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("title_text", title_text);
    Bind("msg_text", msg_text);
    Bind("text_1_text", text_1_text);
    Bind("text_2_text", text_2_text);
    Bind("text_3_text", text_3_text);
    Bind("to_continue_text", to_continue_text);
    Bind("bg_button", bg_button);
}

}  // namespace Lurix
