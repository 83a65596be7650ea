// The home screen's widgets.
#include "game/home/panels/HomeView.h"

namespace Lurix {

// Connects the home screen's handles to their widgets when the view is bound. HomeView.h declares
// the handles and this list names them again in the same order, so the two can be compared side by
// side when either changes. The base class binds its own part before the list is handled.
ENGINE_TYPE_DEFINE(HomeView, "Lurix.HomeView")

void HomeView::BindFields() {
    VView::BindFields();
    // A handle that is declared in the header but left out here still compiles, yet isn't bound by
    // this call. Renaming a handle means changing it in both places, because the macro is given
    // the member names themselves.
    VIEW_FIELDS(
        top_right_layout_rect, coin_bg_image, coin_bg_rect, coin_bg_button, coin_image, more_coin_image,
        coin_text, coin_rect, coin_fitter, setting_button, setting_rect, setting_mark_image, top_layout_rect,
        star_bg_image, star_bg_rect, star_number_text, star_number_rect, bottom_layout_rect, menu_button,
        menu_rect, menu_warn_image, doredoz_layout_rect, doredoz_button, doredoz_rect, heart_beat_animator,
        effect_1_rect, count_down_image, unenable_doredoz_text, unenable_doredoz_time_text,
        doredoz_image_image, shop_layout_rect, shop_image, shop_button, fb_icon_layout_rect, fb_icon_button,
        fb_icon_rect, seven_login_layout_rect, seven_login_icon_button, seven_login_icon_rect,
        special_sale_layout_rect, special_sale_icon_button, special_sale_icon_rect, special_sale_time_text,
        sale_list_layout_rect, sale_list_icon_button, sale_list_icon_rect, sale_list_warn_image,
        sale_item_parent_rect, christmas_gift_icon_button, christmas_gift_icon_rect, christmas_gift_time_text,
        zuvu_note_icon_button, zuvu_note_icon_rect, zuvu_note_time_text, zuvu_note_mark_image, play_button,
        play_image, play_rect, play_text, last_level_tip_image, left_layout_rect, super_lottery_icon_button,
        super_lottery_icon_rect, super_table_img_image, super_table_img_rect, super_lottery_black_frame_rect,
        super_lottery_time_text, lottery_icon_button, lottery_icon_rect, turntable_img_image,
        turntable_img_rect, mark_image, lottery_count_text, lottery_black_frame_rect, lottery_time_text,
        festival_icon_button, festival_icon_rect, festival_time_text, monthly_icon_button, monthly_icon_rect,
        monthly_time_text);
}

}  // namespace Lurix
