// The widgets of the speed-up panel: the frame, the task's item, the video offer and the paid one.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Gathers the handles of the speed-up panel and of its task item in two separate views, so that
// code elsewhere can fill and show them. Each view overrides BindFields, which runs the base
// binding and then names that view's own handles to VIEW_FIELDS. Neither keeps any state beyond
// the handles.
class SpeedUpView : public VView {
    ENGINE_TYPE(SpeedUpView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> frame_bg_rect;
    engine::Handle<engine::Image> frame_bg_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::RectTransform> viewpoint_rect;
    engine::Handle<engine::RectTransform> buttons_rect;
    // The video offer and the paid offer each have a rect, a message, a button and a button
    // content rect, so either can be laid out apart from the other.
    engine::Handle<engine::RectTransform> incentive_video_rect;
    engine::Handle<engine::Text> incentive_video_msg_text;
    engine::Handle<engine::Button> incentive_video_button;
    engine::Handle<engine::RectTransform> incentive_video_button_content_rect;
    engine::Handle<engine::Text> incentive_video_text;
    engine::Handle<engine::RectTransform> confirm_rect;
    engine::Handle<engine::Text> confirm_msg_text;
    engine::Handle<engine::Button> confirm_button;
    engine::Handle<engine::RectTransform> confirm_button_content_rect;
    engine::Handle<engine::Text> coin_text;

  protected:
    // The list must match the declarations above: a handle added to the class has to be named here
    // too, or the binding never sees it.
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(bg_image, bg_button, frame_bg_rect, frame_bg_image, title_text, close_button,
                    viewpoint_rect, buttons_rect, incentive_video_rect, incentive_video_msg_text,
                    incentive_video_button, incentive_video_button_content_rect, incentive_video_text,
                    confirm_rect, confirm_msg_text, confirm_button, confirm_button_content_rect, coin_text);
    }
};

// The widgets of the task item the speed-up panel shows, and of a task row's line of time.
class SpeedUpItemView : public VView {
    // Apart from bg_rect, these names also occur in TaskItemView, but the two classes are
    // unrelated and code for one cannot take the other.
    ENGINE_TYPE(SpeedUpItemView, VView)

    engine::Handle<engine::RectTransform> bg_rect;
    engine::Handle<engine::RectTransform> icon_rect;
    engine::Handle<engine::Image> icon_texture;
    engine::Handle<engine::RectTransform> content_rect;
    engine::Handle<engine::Text> msg_text;
    engine::Handle<engine::RectTransform> others_rect;
    engine::Handle<engine::Slider> time_slider;
    engine::Handle<engine::Text> time_text;

  protected:
    // The base binding comes first, as in the other views, so whatever it sets up is there before
    // these handles are bound.
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(bg_rect, icon_rect, icon_texture, content_rect, msg_text, others_rect, time_slider,
                    time_text);
    }
};

}  // namespace Lurix
