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
    void BindFields() override {
        VView::BindFields();
        Bind("bg_image", bg_image);
        Bind("bg_button", bg_button);
        Bind("frame_bg_rect", frame_bg_rect);
        Bind("frame_bg_image", frame_bg_image);
        Bind("title_text", title_text);
        Bind("close_button", close_button);
        Bind("viewpoint_rect", viewpoint_rect);
        Bind("buttons_rect", buttons_rect);
        Bind("incentive_video_rect", incentive_video_rect);
        Bind("incentive_video_msg_text", incentive_video_msg_text);
        Bind("incentive_video_button", incentive_video_button);
        Bind("incentive_video_button_content_rect", incentive_video_button_content_rect);
        Bind("incentive_video_text", incentive_video_text);
        Bind("confirm_rect", confirm_rect);
        Bind("confirm_msg_text", confirm_msg_text);
        Bind("confirm_button", confirm_button);
        Bind("confirm_button_content_rect", confirm_button_content_rect);
        Bind("coin_text", coin_text);
    }
};

// The widgets of the task item the speed-up panel shows, and of a task row's line of time.
class SpeedUpItemView : public VView {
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
    void BindFields() override {
        VView::BindFields();
        Bind("bg_rect", bg_rect);
        Bind("icon_rect", icon_rect);
        Bind("icon_texture", icon_texture);
        Bind("content_rect", content_rect);
        Bind("msg_text", msg_text);
        Bind("others_rect", others_rect);
        Bind("time_slider", time_slider);
        Bind("time_text", time_text);
    }
};

}  // namespace Lurix
