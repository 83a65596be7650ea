// The widgets of the level rewards.
#include "game/rewards/panels/LevelRewardViews.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(LevelRewardView, "Lurix.LevelRewardView")
ENGINE_TYPE_DEFINE(LevelRewardItemView, "Lurix.LevelRewardItemView")

void LevelRewardView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("title_label", title_label);
    Bind("key_num_label", key_num_label);
    Bind("reward_item_parent_gridlayoutgroup", reward_item_parent_gridlayoutgroup);
    Bind("reward_item_parent_rect", reward_item_parent_rect);
}

void LevelRewardItemView::BindFields() {
    VView::BindFields();
    Bind("box_image", box_image);
    Bind("box_button", box_button);
    Bind("light_rect", light_rect);
    Bind("cross_light_rect", cross_light_rect);
    Bind("baoxiang_animator", baoxiang_animator);
    Bind("reward_image", reward_image);
    Bind("reward_num_label", reward_num_label);
}

}  // namespace Lurix
