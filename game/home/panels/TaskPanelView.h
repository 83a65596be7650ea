// The widgets of the task panel, of its task rows and step marks, and of its video and
// coming-soon rows.
#pragma once

#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

class TaskPanelView : public VView {
    ENGINE_TYPE(TaskPanelView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> star_bg_rect;
    engine::Handle<engine::Text> star_number_text;
    engine::Handle<engine::RectTransform> coin_bg_rect;
    engine::Handle<engine::RectTransform> coin_bg_icon_rect;
    engine::Handle<engine::Text> coin_text;
    engine::Handle<engine::RectTransform> coin_rect;
    engine::Handle<engine::RectTransform> frame_bg_rect;
    engine::Handle<engine::Image> frame_bg_image;
    engine::Handle<engine::Text> title_text;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::RectTransform> content_rect;
    engine::Handle<engine::Text> main_scenario_text;
    engine::Handle<engine::RectTransform> task_item_parent_rect;
    engine::Handle<engine::Text> sidequests_text;

  protected:
    void BindFields() override {
        VView::BindFields();
        Bind("bg_image", bg_image);
        Bind("bg_button", bg_button);
        Bind("star_bg_rect", star_bg_rect);
        Bind("star_number_text", star_number_text);
        Bind("coin_bg_rect", coin_bg_rect);
        Bind("coin_bg_icon_rect", coin_bg_icon_rect);
        Bind("coin_text", coin_text);
        Bind("coin_rect", coin_rect);
        Bind("frame_bg_rect", frame_bg_rect);
        Bind("frame_bg_image", frame_bg_image);
        Bind("title_text", title_text);
        Bind("close_button", close_button);
        Bind("content_rect", content_rect);
        Bind("main_scenario_text", main_scenario_text);
        Bind("task_item_parent_rect", task_item_parent_rect);
        Bind("sidequests_text", sidequests_text);
    }
};

class TaskItemView : public VView {
    ENGINE_TYPE(TaskItemView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::RectTransform> icon_rect;
    engine::Handle<engine::Image> icon_texture;
    engine::Handle<engine::RectTransform> content_rect;
    engine::Handle<engine::Text> msg_text;
    engine::Handle<engine::RectTransform> others_rect;
    engine::Handle<engine::RectTransform> progress_parent_rect;
    engine::Handle<engine::Slider> time_slider;
    engine::Handle<engine::Text> time_text;
    engine::Handle<engine::Button> complete_button;
    engine::Handle<engine::Text> complete_text;
    engine::Handle<engine::RectTransform> complete_rect;
    engine::Handle<engine::Button> finish_button;
    engine::Handle<engine::Text> finish_text;
    engine::Handle<engine::RectTransform> finish_rect;
    engine::Handle<engine::Text> finish_cost_text;
    engine::Handle<engine::Button> start_button;
    engine::Handle<engine::Text> start_text;
    engine::Handle<engine::RectTransform> start_rect;
    engine::Handle<engine::Text> start_cost_text;
    engine::Handle<engine::Image> complete_image;

  protected:
    void BindFields() override {
        VView::BindFields();
        Bind("bg_image", bg_image);
        Bind("icon_rect", icon_rect);
        Bind("icon_texture", icon_texture);
        Bind("content_rect", content_rect);
        Bind("msg_text", msg_text);
        Bind("others_rect", others_rect);
        Bind("progress_parent_rect", progress_parent_rect);
        Bind("time_slider", time_slider);
        Bind("time_text", time_text);
        Bind("complete_button", complete_button);
        Bind("complete_text", complete_text);
        Bind("complete_rect", complete_rect);
        Bind("finish_button", finish_button);
        Bind("finish_text", finish_text);
        Bind("finish_rect", finish_rect);
        Bind("finish_cost_text", finish_cost_text);
        Bind("start_button", start_button);
        Bind("start_text", start_text);
        Bind("start_rect", start_rect);
        Bind("start_cost_text", start_cost_text);
        Bind("complete_image", complete_image);
    }
};

class TaskProgressItemView : public VView {
    ENGINE_TYPE(TaskProgressItemView, VView)

    engine::Handle<engine::Image> check_image;

  protected:
    void BindFields() override {
        VView::BindFields();
        Bind("check_image", check_image);
    }
};

class TaskVideoItemView : public VView {
    ENGINE_TYPE(TaskVideoItemView, VView)

    engine::Handle<engine::Text> msg_text;
    engine::Handle<engine::Button> confirm_button;
    engine::Handle<engine::Text> confirm_text;
    engine::Handle<engine::RectTransform> confirm_rect;
    engine::Handle<engine::Image> wait_image;
    engine::Handle<engine::Text> wait_text;
    engine::Handle<engine::Image> coin_image;

  protected:
    void BindFields() override {
        VView::BindFields();
        Bind("msg_text", msg_text);
        Bind("confirm_button", confirm_button);
        Bind("confirm_text", confirm_text);
        Bind("confirm_rect", confirm_rect);
        Bind("wait_image", wait_image);
        Bind("wait_text", wait_text);
        Bind("coin_image", coin_image);
    }
};

class ComingSoonItemView : public VView {
    ENGINE_TYPE(ComingSoonItemView, VView)

    engine::Handle<engine::Text> msg_text;

  protected:
    void BindFields() override {
        VView::BindFields();
        Bind("msg_text", msg_text);
    }
};

}  // namespace Lurix
