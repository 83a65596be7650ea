// Award letter view.
#include "game/shell/panels/MessagePanelView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MessagePanelView, "Lurix.MessagePanelView")

void MessagePanelView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("star_bar", star_bar);
    Bind("star_icon", star_icon);
    Bind("star_num", star_num);
    Bind("ticket_bar", ticket_bar);
    Bind("ticket_icon", ticket_icon);
    Bind("ticket_num", ticket_num);
    Bind("coin_bar", coin_bar);
    Bind("coin_icon", coin_icon);
    Bind("coin_num", coin_num);
    Bind("letter", letter);
    Bind("letter_animator", letter_animator);
    Bind("letter_canvas", letter_canvas);
    Bind("mask_canvas", mask_canvas);
    Bind("content", content);
    Bind("title_text", title_text);
    Bind("message_text", message_text);
    Bind("gift_message_text", gift_message_text);
    Bind("gift_star_row", gift_star_row);
    Bind("gift_star_icon", gift_star_icon);
    Bind("gift_star_num", gift_star_num);
    Bind("gift_coin_row", gift_coin_row);
    Bind("gift_coin_icon", gift_coin_icon);
    Bind("gift_coin_num", gift_coin_num);
    Bind("gift_ticket_row", gift_ticket_row);
    Bind("gift_ticket_icon", gift_ticket_icon);
    Bind("gift_ticket_num", gift_ticket_num);
    Bind("confirm_button", confirm_button);
    Bind("confirm_rect", confirm_rect);
    Bind("confirm_text", confirm_text);
}

}  // namespace Lurix
