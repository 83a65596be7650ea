// The widgets of the level rewards.
#include "game/rewards/panels/LevelRewardViews.h"

namespace Lurix {

// Registers the two view types and lists their handles for binding, after the base class has done
// its own; a handle added to the header needs its name in the matching list here.
ENGINE_TYPE_DEFINE(LevelRewardView, "Lurix.LevelRewardView")
ENGINE_TYPE_DEFINE(LevelRewardItemView, "Lurix.LevelRewardItemView")

void LevelRewardView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, title_label, key_num_label, reward_item_parent_gridlayoutgroup,
                reward_item_parent_rect);
}

void LevelRewardItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(box_image, box_button, light_rect, cross_light_rect, baoxiang_animator, reward_image,
                reward_num_label);
}

}  // namespace Lurix
