// The widgets of the seven-day login.
#include "game/rewards/panels/SevenDayLoginViews.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(SevenDayLoginView, "Lurix.SevenDayLoginView")
ENGINE_TYPE_DEFINE(SevenDayLoginPageItemView, "Lurix.SevenDayLoginPageItemView")
ENGINE_TYPE_DEFINE(SevenDayLoginRewardItemView, "Lurix.SevenDayLoginRewardItemView")
ENGINE_TYPE_DEFINE(SevenLoginIconItemView, "Lurix.SevenLoginIconItemView")

void SevenDayLoginView::BindFields() {
    VView::BindFields();
    Bind("bg_image", bg_image);
    Bind("bg_button", bg_button);
    Bind("seven_days_box_rect", seven_days_box_rect);
    Bind("page_item_parent_rect", page_item_parent_rect);
    Bind("title_label", title_label);
    Bind("refresh_tip_label", refresh_tip_label);
    Bind("close_button", close_button);
}

void SevenDayLoginPageItemView::BindFields() {
    VView::BindFields();
    Bind("page_canvas", page_canvas);
    Bind("calendar_bottom_rect", calendar_bottom_rect);
    Bind("calendar_bottom_animator", calendar_bottom_animator);
    Bind("reward_item_parent_rect", reward_item_parent_rect);
    Bind("video_tips_label", video_tips_label);
}

void SevenDayLoginRewardItemView::BindFields() {
    VView::BindFields();
    Bind("mat_bottom_image", mat_bottom_image);
    Bind("reward_bottom_image", reward_bottom_image);
    Bind("claimed_label", claimed_label);
    Bind("bottom_rect", bottom_rect);
    Bind("bottom_animator", bottom_animator);
    Bind("bottom_fader", bottom_fader);
    Bind("coin_label", coin_label);
    Bind("mat_image", mat_image);
    Bind("reward_image", reward_image);
    Bind("reward_animator", reward_animator);
    Bind("reward_coin_image", reward_coin_image);
    Bind("rewardNum_label", rewardNum_label);
    Bind("effect_lizi_transform", effect_lizi_transform);
    Bind("img_bottom_box_spriterenderer", img_bottom_box_spriterenderer);
    Bind("top_image", top_image);
    Bind("top_label", top_label);
    Bind("gain_button", gain_button);
    Bind("gain_image", gain_image);
    Bind("gain_label", gain_label);
    Bind("effect_liuguang_animator", effect_liuguang_animator);
}

void SevenLoginIconItemView::BindFields() {
    VView::BindFields();
    Bind("seven_login_button", seven_login_button);
    Bind("seven_login_rect", seven_login_rect);
}

}  // namespace Lurix
