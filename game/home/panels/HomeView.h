// The widgets of the home screen: counters, the bottom row, the play button and the column of
// feature icons. Suffixes name the kind: _rect, _image, _button, _text, _animator, _fitter.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/SizeFitter.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Holds typed handles to the home screen's widgets, so the code that runs the screen can reach
// them without searching the object tree. It has no logic of its own: BindFields fills the handles
// and other code reads them. One widget name often has several handles of different kinds, such as
// an image to change the picture, a rect to move or size it and a button for taps. Handles are
// grouped by the area or feature they belong to, and most names begin with that feature.
class HomeView : public VView {
    ENGINE_TYPE(HomeView, VView)

    engine::Handle<engine::RectTransform> top_right_layout_rect;
    // The three coin_bg handles share one name and differ only in kind: picture, layout and taps.
    engine::Handle<engine::Image> coin_bg_image;
    engine::Handle<engine::RectTransform> coin_bg_rect;
    engine::Handle<engine::Button> coin_bg_button;
    engine::Handle<engine::Image> coin_image;
    engine::Handle<engine::Image> more_coin_image;
    engine::Handle<engine::Text> coin_text;
    engine::Handle<engine::RectTransform> coin_rect;
    // The one size fitter in the view; it belongs to the coin group.
    engine::Handle<engine::SizeFitter> coin_fitter;
    engine::Handle<engine::Button> setting_button;
    engine::Handle<engine::RectTransform> setting_rect;
    engine::Handle<engine::Image> setting_mark_image;
    engine::Handle<engine::RectTransform> top_layout_rect;
    engine::Handle<engine::Image> star_bg_image;
    engine::Handle<engine::RectTransform> star_bg_rect;
    engine::Handle<engine::Text> star_number_text;
    engine::Handle<engine::RectTransform> star_number_rect;
    engine::Handle<engine::RectTransform> bottom_layout_rect;
    engine::Handle<engine::Button> menu_button;
    engine::Handle<engine::RectTransform> menu_rect;
    engine::Handle<engine::Image> menu_warn_image;
    engine::Handle<engine::RectTransform> doredoz_layout_rect;
    engine::Handle<engine::Button> doredoz_button;
    engine::Handle<engine::RectTransform> doredoz_rect;
    // The view's only animator. Its name lacks the doredoz prefix although it is declared among
    // that group's handles, so a search for the prefix misses it.
    engine::Handle<engine::Animator> heart_beat_animator;
    engine::Handle<engine::RectTransform> effect_1_rect;
    engine::Handle<engine::Image> count_down_image;
    engine::Handle<engine::Text> unenable_doredoz_text;
    engine::Handle<engine::Text> unenable_doredoz_time_text;
    // The last "image" is the kind suffix; the widget's own name is doredoz_image.
    engine::Handle<engine::Image> doredoz_image_image;
    engine::Handle<engine::RectTransform> shop_layout_rect;
    engine::Handle<engine::Image> shop_image;
    engine::Handle<engine::Button> shop_button;
    // Here, as in the seven_login, special_sale and sale_list groups, a layout rect accompanies
    // the icon's own rect, so the slot and the icon in it can be handled separately.
    engine::Handle<engine::RectTransform> fb_icon_layout_rect;
    engine::Handle<engine::Button> fb_icon_button;
    engine::Handle<engine::RectTransform> fb_icon_rect;
    engine::Handle<engine::RectTransform> seven_login_layout_rect;
    engine::Handle<engine::Button> seven_login_icon_button;
    engine::Handle<engine::RectTransform> seven_login_icon_rect;
    engine::Handle<engine::RectTransform> special_sale_layout_rect;
    engine::Handle<engine::Button> special_sale_icon_button;
    engine::Handle<engine::RectTransform> special_sale_icon_rect;
    engine::Handle<engine::Text> special_sale_time_text;
    engine::Handle<engine::RectTransform> sale_list_layout_rect;
    engine::Handle<engine::Button> sale_list_icon_button;
    engine::Handle<engine::RectTransform> sale_list_icon_rect;
    // Unlike special_sale, this group has a warning image and no time text.
    engine::Handle<engine::Image> sale_list_warn_image;
    engine::Handle<engine::RectTransform> sale_item_parent_rect;
    // This group and the zuvu_note, festival and monthly ones have no layout rect, so code can
    // reach just the icon's button and rect, not a slot around them.
    engine::Handle<engine::Button> christmas_gift_icon_button;
    engine::Handle<engine::RectTransform> christmas_gift_icon_rect;
    engine::Handle<engine::Text> christmas_gift_time_text;
    engine::Handle<engine::Button> zuvu_note_icon_button;
    engine::Handle<engine::RectTransform> zuvu_note_icon_rect;
    engine::Handle<engine::Text> zuvu_note_time_text;
    engine::Handle<engine::Image> zuvu_note_mark_image;
    engine::Handle<engine::Button> play_button;
    engine::Handle<engine::Image> play_image;
    engine::Handle<engine::RectTransform> play_rect;
    engine::Handle<engine::Text> play_text;
    engine::Handle<engine::Image> last_level_tip_image;
    engine::Handle<engine::RectTransform> left_layout_rect;
    engine::Handle<engine::Button> super_lottery_icon_button;
    engine::Handle<engine::RectTransform> super_lottery_icon_rect;
    // "super_table_img" is the widget's name here, with _image and _rect as kinds; turntable_img
    // below follows the same pattern for the plain lottery.
    engine::Handle<engine::Image> super_table_img_image;
    engine::Handle<engine::RectTransform> super_table_img_rect;
    engine::Handle<engine::RectTransform> super_lottery_black_frame_rect;
    engine::Handle<engine::Text> super_lottery_time_text;
    engine::Handle<engine::Button> lottery_icon_button;
    engine::Handle<engine::RectTransform> lottery_icon_rect;
    engine::Handle<engine::Image> turntable_img_image;
    engine::Handle<engine::RectTransform> turntable_img_rect;
    // Carries no feature prefix, unlike setting_mark_image and zuvu_note_mark_image, so take care
    // not to confuse them; it is declared among the lottery handles.
    engine::Handle<engine::Image> mark_image;
    engine::Handle<engine::Text> lottery_count_text;
    engine::Handle<engine::RectTransform> lottery_black_frame_rect;
    engine::Handle<engine::Text> lottery_time_text;
    engine::Handle<engine::Button> festival_icon_button;
    engine::Handle<engine::RectTransform> festival_icon_rect;
    engine::Handle<engine::Text> festival_time_text;
    engine::Handle<engine::Button> monthly_icon_button;
    engine::Handle<engine::RectTransform> monthly_icon_rect;
    engine::Handle<engine::Text> monthly_time_text;

  protected:
    // The list of handles to bind is in HomeView.cpp; a handle added above must be added there
    // too.
    void BindFields() override;
};

}  // namespace Lurix
