// The widgets of the level-reward panel and of one treasure box.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayout.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds the handles through which the level-reward code reaches its widgets; both classes are
// plain holders whose only method is the BindFields override.
class LevelRewardView : public VView {
    ENGINE_TYPE(LevelRewardView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::Text> title_label;
    engine::Handle<engine::Text> key_num_label;
    engine::Handle<engine::GridLayout> reward_item_parent_gridlayoutgroup;
    engine::Handle<engine::RectTransform> reward_item_parent_rect;

  protected:
    void BindFields() override;
};

// A closed box shows box_button and hides baoxiang_animator and both lights; opening it swaps the
// button for the animator. MLevelRewardItem makes these changes.
class LevelRewardItemView : public VView {
    ENGINE_TYPE(LevelRewardItemView, VView)

    engine::Handle<engine::Image> box_image;
    engine::Handle<engine::Button> box_button;
    engine::Handle<engine::RectTransform> light_rect;
    engine::Handle<engine::RectTransform> cross_light_rect;
    engine::Handle<engine::Animator> baoxiang_animator;
    // Shown when the box is opened, after its sprite is set and its size made native; if no sprite
    // is found it keeps the one it had.
    engine::Handle<engine::Image> reward_image;
    engine::Handle<engine::Text> reward_num_label;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
