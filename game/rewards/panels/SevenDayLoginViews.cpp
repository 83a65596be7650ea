// The widgets of the seven-day login.
#include "game/rewards/panels/SevenDayLoginViews.h"

namespace Lurix {

// Registers the four login views under their type names and ties their handles to widgets. Each
// BindFields runs the base's step first and then lists every handle its class declares, so a
// handle added to the header also needs an entry here.
ENGINE_TYPE_DEFINE(SevenDayLoginView, "Lurix.SevenDayLoginView")
ENGINE_TYPE_DEFINE(SevenDayLoginPageItemView, "Lurix.SevenDayLoginPageItemView")
ENGINE_TYPE_DEFINE(SevenDayLoginRewardItemView, "Lurix.SevenDayLoginRewardItemView")
ENGINE_TYPE_DEFINE(SevenLoginIconItemView, "Lurix.SevenLoginIconItemView")

void SevenDayLoginView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, bg_button, seven_days_box_rect, page_item_parent_rect, title_label,
                refresh_tip_label, close_button);
}

void SevenDayLoginPageItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(page_canvas, calendar_bottom_rect, calendar_bottom_animator, reward_item_parent_rect,
                video_tips_label);
}

void SevenDayLoginRewardItemView::BindFields() {
    VView::BindFields();
    // The order of the names follows the header, which makes a handle left out of the list easier
    // to spot; the compiler does not report one.
    VIEW_FIELDS(mat_bottom_image, reward_bottom_image, claimed_label, bottom_rect, bottom_animator,
                bottom_fader, coin_label, mat_image, reward_image, reward_animator, reward_coin_image,
                rewardNum_label, effect_lizi_transform, img_bottom_box_spriterenderer, top_image, top_label,
                gain_button, gain_image, gain_label, effect_liuguang_animator);
}

void SevenLoginIconItemView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(seven_login_button, seven_login_rect);
}

}  // namespace Lurix
