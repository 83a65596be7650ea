// Award letter view.
#include "game/shell/panels/MessagePanelView.h"

#include "framework/ui/VViewMarker.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MessagePanelView, "Lurix.MessagePanelView")

void MessagePanelView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, star_bar, star_icon, star_num, ticket_bar, ticket_icon, ticket_num, coin_bar,
                coin_icon, coin_num, letter, content, title_text, message_text, gift_message_text,
                gift_star_row, gift_star_icon, gift_star_num, gift_coin_row, gift_coin_icon, gift_coin_num,
                gift_ticket_row, gift_ticket_icon, gift_ticket_num, confirm_button, confirm_rect,
                confirm_text);
    // The animated letter and its canvases come with a template that draws them; today's letter
    // is a still picture, so their absence is no fault and the panel plays without them.
    if (const auto* marker = sceneObject()->GetComponent<VViewMarker>()) {
        const auto on = [marker](const char* name) -> engine::SceneObject* {
            engine::Object* value = marker->Find(name);
            if (auto* object = dynamic_cast<engine::SceneObject*>(value)) return object;
            auto* component = dynamic_cast<engine::Component*>(value);
            return component != nullptr ? component->sceneObject() : nullptr;
        };
        if (auto* o = on("letter_animator")) letter_animator = o->GetComponent<engine::Animator>();
        if (auto* o = on("letter_canvas")) letter_canvas = o->GetComponent<engine::Canvas>();
        if (auto* o = on("mask_canvas")) mask_canvas = o->GetComponent<engine::Canvas>();
    }
}

}  // namespace Lurix
