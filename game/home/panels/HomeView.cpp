// The home screen's widgets.
#include "game/home/panels/HomeView.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(HomeView, "Lurix.HomeView")

void HomeView::BindFields() {
    VView::BindFields();
    Bind("top_right_layout_rect", top_right_layout_rect);
    Bind("coin_bg_image", coin_bg_image);
    Bind("coin_bg_rect", coin_bg_rect);
    Bind("coin_bg_button", coin_bg_button);
    Bind("coin_image", coin_image);
    Bind("more_coin_image", more_coin_image);
    Bind("coin_text", coin_text);
    Bind("coin_rect", coin_rect);
    Bind("coin_fitter", coin_fitter);
    Bind("setting_button", setting_button);
    Bind("setting_rect", setting_rect);
    Bind("setting_mark_image", setting_mark_image);
    Bind("top_layout_rect", top_layout_rect);
    Bind("star_bg_image", star_bg_image);
    Bind("star_bg_rect", star_bg_rect);
    Bind("star_number_text", star_number_text);
    Bind("star_number_rect", star_number_rect);
    Bind("bottom_layout_rect", bottom_layout_rect);
    Bind("menu_button", menu_button);
    Bind("menu_rect", menu_rect);
    Bind("menu_warn_image", menu_warn_image);
    Bind("doredoz_layout_rect", doredoz_layout_rect);
    Bind("doredoz_button", doredoz_button);
    Bind("doredoz_rect", doredoz_rect);
    Bind("heart_beat_animator", heart_beat_animator);
    Bind("effect_1_rect", effect_1_rect);
    Bind("count_down_image", count_down_image);
    Bind("unenable_doredoz_text", unenable_doredoz_text);
    Bind("unenable_doredoz_time_text", unenable_doredoz_time_text);
    Bind("doredoz_image_image", doredoz_image_image);
    Bind("shop_layout_rect", shop_layout_rect);
    Bind("shop_image", shop_image);
    Bind("shop_button", shop_button);
    Bind("fb_icon_layout_rect", fb_icon_layout_rect);
    Bind("fb_icon_button", fb_icon_button);
    Bind("fb_icon_rect", fb_icon_rect);
    Bind("seven_login_layout_rect", seven_login_layout_rect);
    Bind("seven_login_icon_button", seven_login_icon_button);
    Bind("seven_login_icon_rect", seven_login_icon_rect);
    Bind("special_sale_layout_rect", special_sale_layout_rect);
    Bind("special_sale_icon_button", special_sale_icon_button);
    Bind("special_sale_icon_rect", special_sale_icon_rect);
    Bind("special_sale_time_text", special_sale_time_text);
    Bind("sale_list_layout_rect", sale_list_layout_rect);
    Bind("sale_list_icon_button", sale_list_icon_button);
    Bind("sale_list_icon_rect", sale_list_icon_rect);
    Bind("sale_list_warn_image", sale_list_warn_image);
    Bind("sale_item_parent_rect", sale_item_parent_rect);
    Bind("christmas_gift_icon_button", christmas_gift_icon_button);
    Bind("christmas_gift_icon_rect", christmas_gift_icon_rect);
    Bind("christmas_gift_time_text", christmas_gift_time_text);
    Bind("zuvu_note_icon_button", zuvu_note_icon_button);
    Bind("zuvu_note_icon_rect", zuvu_note_icon_rect);
    Bind("zuvu_note_time_text", zuvu_note_time_text);
    Bind("zuvu_note_mark_image", zuvu_note_mark_image);
    Bind("play_button", play_button);
    Bind("play_image", play_image);
    Bind("play_rect", play_rect);
    Bind("play_text", play_text);
    Bind("last_level_tip_image", last_level_tip_image);
    Bind("left_layout_rect", left_layout_rect);
    Bind("super_lottery_icon_button", super_lottery_icon_button);
    Bind("super_lottery_icon_rect", super_lottery_icon_rect);
    Bind("super_table_img_image", super_table_img_image);
    Bind("super_table_img_rect", super_table_img_rect);
    Bind("super_lottery_black_frame_rect", super_lottery_black_frame_rect);
    Bind("super_lottery_time_text", super_lottery_time_text);
    Bind("lottery_icon_button", lottery_icon_button);
    Bind("lottery_icon_rect", lottery_icon_rect);
    Bind("turntable_img_image", turntable_img_image);
    Bind("turntable_img_rect", turntable_img_rect);
    Bind("mark_image", mark_image);
    Bind("lottery_count_text", lottery_count_text);
    Bind("lottery_black_frame_rect", lottery_black_frame_rect);
    Bind("lottery_time_text", lottery_time_text);
    Bind("festival_icon_button", festival_icon_button);
    Bind("festival_icon_rect", festival_icon_rect);
    Bind("festival_time_text", festival_time_text);
    Bind("monthly_icon_button", monthly_icon_button);
    Bind("monthly_icon_rect", monthly_icon_rect);
    Bind("monthly_time_text", monthly_time_text);
}

}  // namespace Lurix
