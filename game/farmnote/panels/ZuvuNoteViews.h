// The widget holders of the pass screens and their list items.
#pragma once

#include "game/base/MPatricleMask.h"
#include "game/events/panels/ActivityViews.h"

namespace Lurix {

// Each view is described by a list macro that holds one X(type, name) entry per widget, and
// LURIX_VIEW receives the class name together with that list. The lists are the only place where a
// widget's type and name are written, so adding or renaming a widget is a change to one entry here
// plus the code that uses the field. The three bar pieces share one list with a SIDE parameter,
// pasted into the names: with left, the fill entry becomes progress_left_image and the done mark
// progress_left_complete_image. One-parameter wrappers then give those lists the same shape as the
// others.
#define ZUVU_NOTE_FIELDS(X)                               \
    X(engine::Image, frame_bg_image)                      \
    X(engine::Button, close_button)                       \
    X(engine::Text, novice_expert_text_label)             \
    X(engine::RectTransform, top_frame_common_rect)       \
    X(engine::RectTransform, top_frame_expert_rect)       \
    X(engine::Text, unlock_reward_label)                  \
    X(engine::Button, buy_expert_button)                  \
    X(engine::Text, buy_expert_text_label)                \
    X(engine::Text, zuvu_note_timing_label)               \
    X(engine::Text, zuvu_note_refresh_time_label)         \
    X(engine::Button, challenge_btn_button)               \
    X(engine::Image, challenge_btn_image)                 \
    X(engine::Text, challenge_text_label)                 \
    X(engine::Image, challenge_warn_image)                \
    X(engine::Button, reward_btn_button)                  \
    X(engine::Image, reward_btn_image)                    \
    X(engine::Text, reward_text_label)                    \
    X(engine::Image, reward_warn_image)                   \
    X(engine::Button, perks_btn_button)                   \
    X(engine::Image, perks_btn_image)                     \
    X(engine::Text, perks_text_label)                     \
    X(engine::RectTransform, reward_layout_rect)          \
    X(engine::ScrollView, scroll_gift_rect_scroller)      \
    X(MPatricleMask, scroll_gift_rect_mpatriclemask)      \
    X(engine::RectTransform, content_gift_rect)           \
    X(engine::RectTransform, progress_content_rect)       \
    X(engine::RectTransform, content_gift_low_rect)       \
    X(engine::RectTransform, content_gift_high_rect)      \
    X(engine::RectTransform, tasks_layout_rect)           \
    X(engine::RectTransform, content_daily_rect)          \
    X(engine::ScrollView, scroll_daily_scroller)          \
    X(MPatricleMask, scroll_daily_mpatriclemask)          \
    X(engine::Text, daily_challenge_text_label)           \
    X(engine::Text, daily_refresh_in_label)               \
    X(engine::Text, daily_refresh_time_label)             \
    X(engine::RectTransform, content_active_rect)         \
    X(engine::ScrollView, scroll_active_scroller)         \
    X(MPatricleMask, scroll_active_mpatriclemask)         \
    X(engine::Text, active_challenge_text_label)          \
    X(engine::Text, active_refresh_in_label)              \
    X(engine::Text, active_refresh_time_label)            \
    X(engine::Slider, water_progress_slider)              \
    X(engine::Text, water_progress_cur_num_label)         \
    X(engine::RectTransform, water_progress_icon_rect)    \
    X(engine::RectTransform, perk_layout_rect)            \
    X(engine::Text, perk_expert_label)                    \
    X(engine::Text, perk_expert_des_label)                \
    X(engine::Text, perk_energetic_label)                 \
    X(engine::Text, perk_energetic_des_label)             \
    X(engine::Text, perk_offers_label)                    \
    X(engine::Text, perk_offers_des_label)                \
    X(engine::Text, perk_expert_is_unlock_label)          \
    X(engine::Text, perk_energetic_is_unlock_label)       \
    X(engine::Text, perk_offers_back_is_unlock_label)     \
    X(engine::Text, perk_offers_add_five_is_unlock_label) \
    X(engine::Text, perk_offers_wild_is_unlock_label)     \
    X(engine::Text, unlock_des_label)
// The list is passed by its bare name: without parentheses after it a function-like macro is not
// expanded, which lets LURIX_VIEW apply it with an X of its own. Each line of a list except the
// last must end in a backslash. A line comment inside a list would swallow the entries after it,
// because lines are joined before comments are removed. A field name may occur once per list, but
// separate lists can share one, as close_button does here and in the sale view, since each list
// belongs to its own class.
LURIX_VIEW(ZuvuNoteView, ZUVU_NOTE_FIELDS)

#define ZUVU_NOTE_EXPERT_SALE_FIELDS(X)          \
    X(engine::Image, title_image)                \
    X(engine::Text, title_label)                 \
    X(engine::Text, msg_label)                   \
    X(engine::Text, more_reward_label)           \
    X(engine::Text, more_reward_des_label)       \
    X(engine::Text, unlock_perks_label)          \
    X(engine::Text, unlock_perks_des_label)      \
    X(engine::Button, pay_button)                \
    X(engine::Image, pay_image)                  \
    X(engine::Text, pay_text_label)              \
    X(engine::Button, close_button)              \
    X(engine::Slider, time_progress_slider)      \
    X(engine::Image, time_progress_bottom_image) \
    X(engine::Text, time_label)                  \
    X(engine::Text, time_end_label)              \
    X(engine::Image, bg_image)                   \
    X(engine::RectTransform, frame_bg_rect)      \
    X(engine::RectTransform, progress_img_time_rect)
LURIX_VIEW(ZuvuNoteExpertSaleView, ZUVU_NOTE_EXPERT_SALE_FIELDS)

#define ZUVU_NOTE_CHALLENGE_ITEM_FIELDS(X) \
    X(engine::CanvasGroup, canvas_group)   \
    X(engine::RectTransform, icon_rect)    \
    X(engine::Text, water_num_label)       \
    X(engine::Text, msg_label)             \
    X(engine::Slider, progress_slider)     \
    X(engine::Text, progress_text_label)   \
    X(engine::Button, to_do_button)        \
    X(engine::Image, to_do_image)          \
    X(engine::Text, to_do_label)           \
    X(engine::Image, bg_image)             \
    X(engine::Image, icon_picture)         \
    X(engine::RectTransform, content_rect) \
    X(engine::RectTransform, to_do_rect)   \
    X(engine::Image, lock_image)
LURIX_VIEW(ZuvuNoteChallengeItemView, ZUVU_NOTE_CHALLENGE_ITEM_FIELDS)

#define ZUVU_NOTE_REWARD_ITEM_FIELDS(X) \
    X(engine::Image, bottom_image)      \
    X(engine::Image, item_img_image)    \
    X(engine::Text, item_num_label)     \
    X(engine::Image, lock_image)        \
    X(engine::Button, claim_button)     \
    X(engine::Image, claim_image)       \
    X(engine::Text, claim_text_label)
LURIX_VIEW(ZuvuNoteRewardItemView, ZUVU_NOTE_REWARD_ITEM_FIELDS)

// The three bar pieces name their widgets by their side.
#define ZUVU_NOTE_PROGRESS_FIELDS(SIDE, X)           \
    X(engine::Image, progress_bottom_##SIDE##_image) \
    X(engine::Image, progress_##SIDE##_image)        \
    X(engine::Text, progress_##SIDE##_text_label)    \
    X(engine::Image, progress_##SIDE##_complete_image)
#define ZUVU_NOTE_PROGRESS_LEFT_FIELDS(X) ZUVU_NOTE_PROGRESS_FIELDS(left, X)
#define ZUVU_NOTE_PROGRESS_MIDDLE_FIELDS(X) ZUVU_NOTE_PROGRESS_FIELDS(middle, X)
#define ZUVU_NOTE_PROGRESS_RIGHT_FIELDS(X) ZUVU_NOTE_PROGRESS_FIELDS(right, X)
LURIX_VIEW(ZuvuNoteRewardProgressLeftView, ZUVU_NOTE_PROGRESS_LEFT_FIELDS)
LURIX_VIEW(ZuvuNoteRewardProgressMiddleView, ZUVU_NOTE_PROGRESS_MIDDLE_FIELDS)
LURIX_VIEW(ZuvuNoteRewardProgressRightView, ZUVU_NOTE_PROGRESS_RIGHT_FIELDS)

}  // namespace Lurix
