// The widgets of the award letter: the dim, the three top counters, the letter and its card, the
// texts, the gift rows and the confirm button.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the handles through which the award letter's panel reaches its widgets. BindFields fills
// them from the built view, most through the common field list and the animated letter's parts
// separately, so code using the view must wait until binding is done.
class MessagePanelView : public VView {
    ENGINE_TYPE(MessagePanelView, VView)

    engine::Handle<engine::Image> bg_image;
    // Each top counter is a bar, an icon and a number; the gift rows below follow the same
    // pattern.
    engine::Handle<engine::RectTransform> star_bar;
    engine::Handle<engine::RectTransform> star_icon;
    engine::Handle<engine::Text> star_num;
    engine::Handle<engine::RectTransform> ticket_bar;
    engine::Handle<engine::RectTransform> ticket_icon;
    engine::Handle<engine::Text> ticket_num;
    engine::Handle<engine::RectTransform> coin_bar;
    engine::Handle<engine::RectTransform> coin_icon;
    engine::Handle<engine::Text> coin_num;
    engine::Handle<engine::RectTransform> letter;
    // The animator and the two canvases may stay null after binding, as a template can do without
    // them; check each one before use.
    engine::Handle<engine::Animator> letter_animator;
    engine::Handle<engine::Canvas> letter_canvas;
    engine::Handle<engine::Canvas> mask_canvas;
    engine::Handle<engine::RectTransform> content;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Text> message_text;
    engine::Handle<engine::Text> gift_message_text;
    engine::Handle<engine::RectTransform> gift_star_row;
    engine::Handle<engine::RectTransform> gift_star_icon;
    engine::Handle<engine::Text> gift_star_num;
    engine::Handle<engine::RectTransform> gift_coin_row;
    engine::Handle<engine::RectTransform> gift_coin_icon;
    engine::Handle<engine::Text> gift_coin_num;
    engine::Handle<engine::RectTransform> gift_ticket_row;
    engine::Handle<engine::RectTransform> gift_ticket_icon;
    engine::Handle<engine::Text> gift_ticket_num;
    engine::Handle<engine::Button> confirm_button;
    engine::Handle<engine::RectTransform> confirm_rect;
    engine::Handle<engine::Text> confirm_text;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
