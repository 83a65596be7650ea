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

// Gathers the handles for the task panel and for the kinds of row it shows, one view class for
// each. Every class lists its own handles in BindFields after the base binding. TaskItem and
// TaskProgressItem read their views from here and decide what is shown, so the views themselves
// hold no task state.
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
    // The rows' parent. Its width is the distance from which TaskItem::PlayInAnim slides a new
    // card in, so it must have been laid out by then.
    engine::Handle<engine::RectTransform> task_item_parent_rect;
    engine::Handle<engine::Text> sidequests_text;

  protected:
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(bg_image, bg_button, star_bg_rect, star_number_text, coin_bg_rect, coin_bg_icon_rect,
                    coin_text, coin_rect, frame_bg_rect, frame_bg_image, title_text, close_button,
                    content_rect, main_scenario_text, task_item_parent_rect, sidequests_text);
    }
};

// Widgets of one row. The start, finish and complete buttons and complete_image exclude one
// another: TaskItem hides all four before showing one.
class TaskItemView : public VView {
    ENGINE_TYPE(TaskItemView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::RectTransform> icon_rect;
    engine::Handle<engine::Image> icon_texture;
    engine::Handle<engine::RectTransform> content_rect;
    engine::Handle<engine::Text> msg_text;
    // Hidden for a single task without construction time, which has neither steps nor a timer to
    // show.
    engine::Handle<engine::RectTransform> others_rect;
    // Parent of the step marks, filled only for chains of more than one step.
    engine::Handle<engine::RectTransform> progress_parent_rect;
    // Takes values from 0 to 1, the share of the construction time gone by, and is switched off
    // outside a running or waiting timed task.
    engine::Handle<engine::Slider> time_slider;
    engine::Handle<engine::Text> time_text;
    engine::Handle<engine::Button> complete_button;
    engine::Handle<engine::Text> complete_text;
    engine::Handle<engine::RectTransform> complete_rect;
    engine::Handle<engine::Button> finish_button;
    engine::Handle<engine::Text> finish_text;
    engine::Handle<engine::RectTransform> finish_rect;
    // Price in coins for finishing now; it falls as the time left is recomputed.
    engine::Handle<engine::Text> finish_cost_text;
    engine::Handle<engine::Button> start_button;
    engine::Handle<engine::Text> start_text;
    engine::Handle<engine::RectTransform> start_rect;
    engine::Handle<engine::Text> start_cost_text;
    // Its fill amount is animated from 0 to 1 on completion, so the image has to be of a filled
    // type for the effect to show.
    engine::Handle<engine::Image> complete_image;

  protected:
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(bg_image, icon_rect, icon_texture, content_rect, msg_text, others_rect,
                    progress_parent_rect, time_slider, time_text, complete_button, complete_text,
                    complete_rect, finish_button, finish_text, finish_rect, finish_cost_text, start_button,
                    start_text, start_rect, start_cost_text, complete_image);
    }
};

// A mark has one widget to switch: the check is shown for a finished step and hidden otherwise.
class TaskProgressItemView : public VView {
    ENGINE_TYPE(TaskProgressItemView, VView)

    engine::Handle<engine::Image> check_image;

  protected:
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(check_image);
    }
};

// Has both a confirm button and a wait image with text, so the row can offer the video or show a
// wait.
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
    // The handles are named in the order they are declared, which makes a forgotten one easy to
    // spot.
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(msg_text, confirm_button, confirm_text, confirm_rect, wait_image, wait_text, coin_image);
    }
};

// A row with text only: it has no button, so there is nothing to subscribe to.
class ComingSoonItemView : public VView {
    ENGINE_TYPE(ComingSoonItemView, VView)

    engine::Handle<engine::Text> msg_text;

  protected:
    void BindFields() override {
        VView::BindFields();
        VIEW_FIELDS(msg_text);
    }
};

}  // namespace Lurix
