// The widget holders of the event ladder's screens: the ladder panel and its pages, the reward
// cell, the result and help skins, in both their Valentine and Christmas forms. Each lists its
// widgets once; the marker of its template names them.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MPatricleMask.h"

namespace Lurix {

// Builds view classes from lists of widgets. A list names each widget's type and field once and is
// expanded twice inside its class: first into handle members, then into the Bind calls of
// BindFields, so a field cannot be declared and left out of the binding. LURIX_VIEW_DERIVED puts
// the class together, and LURIX_VIEW does the same for a class directly under VView. The skins
// derive from a shared view and inherit its handles, so code written against the shared view works
// with either skin, and binding runs from the base list down to the skin's own.
#define LURIX_VIEW_FIELD(T, name) engine::Handle<T> name;
// The # operator turns the field name into a string, so X(engine::Text, num_text) becomes
// Bind("num_text", num_text). The name in the list is therefore also the name the widget is bound
// under: renaming a field changes both, and the marker of the template has to follow. T is unused
// here, but the parameter must stay, because a list passes the same two arguments to whichever
// macro it is given. The semicolon is part of the macro, which is why the entries of a list stand
// without separators.
#define LURIX_VIEW_BIND(T, name) Bind(#name, name);
// FIELDS is the bare name of a list macro; the body calls it with the macro that says what to make
// of each entry. The base is bound first, and without that call the inherited handles would stay
// unbound: ActivityValentineLevelView binds the common panel list, then its own. The handles stand
// before protected, so they keep the access that ENGINE_TYPE leaves, while BindFields is for the
// class and its heirs. The lines are joined by their backslashes, so a // comment inside would
// swallow the rest of the class.
#define LURIX_VIEW_DERIVED(Class, Base, FIELDS) \
    class Class : public Base {                 \
        ENGINE_TYPE(Class, Base)                \
        FIELDS(LURIX_VIEW_FIELD)                \
      protected:                                \
        void BindFields() override {            \
            Base::BindFields();                 \
            FIELDS(LURIX_VIEW_BIND)             \
        }                                       \
    };
// For views without a shared parent; VView::BindFields is then the base call, so the chain has the
// same form at every depth. A view that skins extend is also made this way: HelpView comes from
// here, and ValentineHelpView and ChristmasHelpView derive from it. A derived use needs its base
// as a complete class, so the shared view has to stand above its skins. The closing brace and
// semicolon come out of the macro, so its uses end without one.
#define LURIX_VIEW(Class, FIELDS) LURIX_VIEW_DERIVED(Class, VView, FIELDS)
// The empty list, for classes that add no widgets. It takes X because the class macro calls it
// like any other list; both calls then expand to nothing, and BindFields just calls the base. The
// Valentine and Christmas pages differ from ActivityLevelPageView by their type alone, which still
// gives each skin a type of its own. The name is undefined at the end of the header, so a new view
// without fields has to stand above that line. The other macros stay defined in files that include
// this header.
#define NO_FIELDS(X)

// The reward cell: its layout, the icon and the count.
#define ITEM_COMPONENT_FIELDS(X)          \
    X(engine::RectTransform, layout_rect) \
    X(engine::RectTransform, icon_rect)   \
    X(engine::Image, icon_image)          \
    X(engine::Text, num_text)             \
    X(engine::RectTransform, num_rect)
// Expands to a class under VView with five handles, bound in list order after those of the base.
// The icon and the count have two entries each because a handle is typed by its component: one for
// the RectTransform and one for the Image or the Text. The lists below follow the same pattern,
// with the end of the name telling the component. The macros have no form for arrays, so repeated
// widgets are written out as numbered names, such as max_item_1_image to max_item_4_image, and
// code that loops over them has to gather the handles itself.
LURIX_VIEW(ItemComponentView, ITEM_COMPONENT_FIELDS)

// One page of five levels: the frame (holding "level_1" to "level_5"), the gift button and the
// group's reward dialog with the layout its cells stand in.
#define LEVEL_PAGE_FIELDS(X)                   \
    X(engine::RectTransform, frame_rect)       \
    X(engine::Image, gift_image)               \
    X(engine::Button, gift_button)             \
    X(engine::RectTransform, gift_frame_rect)  \
    X(engine::RectTransform, gift_dialog_rect) \
    X(engine::RectTransform, gift_dialog_layout_rect)
LURIX_VIEW(ActivityLevelPageView, LEVEL_PAGE_FIELDS)
LURIX_VIEW_DERIVED(ActivityValentineLevelPageView, ActivityLevelPageView, NO_FIELDS)
LURIX_VIEW_DERIVED(ActivityChristmasLevelPageView, ActivityLevelPageView, NO_FIELDS)

// The frame, the tabs and the ladder tab of the ladder panel, which both skins share.
#define LEVEL_PANEL_COMMON_FIELDS(X)                  \
    X(engine::Image, bg_image)                        \
    X(engine::Button, bg_button)                      \
    X(engine::RectTransform, frame_rect)              \
    X(engine::Button, close_button)                   \
    X(engine::Button, help_button)                    \
    X(engine::Image, task_tab_image)                  \
    X(engine::Button, task_tab_button)                \
    X(engine::Text, task_tab_text)                    \
    X(engine::Image, gift_tab_image)                  \
    X(engine::Button, gift_tab_button)                \
    X(engine::Text, gift_tab_text)                    \
    X(engine::Image, gift_tab_badge_image)            \
    X(engine::RectTransform, tab_bottom_rect)         \
    X(engine::Button, gift_pre_button)                \
    X(engine::RectTransform, gift_pre_frame_rect)     \
    X(engine::Button, gift_next_button)               \
    X(engine::RectTransform, gift_next_frame_rect)    \
    X(engine::RectTransform, gift_area_rect)          \
    X(engine::RectTransform, gift_row_rect)           \
    X(MPatricleMask, gift_mask)                       \
    X(engine::RectTransform, ladder_area_rect)        \
    X(engine::ScrollView, level_scroll)               \
    X(MPatricleMask, level_mask)                      \
    X(engine::RectTransform, level_content_rect)      \
    X(engine::Text, complete_text)                    \
    X(engine::Button, play_button)                    \
    X(engine::RectTransform, play_frame_rect)         \
    X(engine::RectTransform, old_price_rect)          \
    X(engine::RectTransform, play_layout_rect)        \
    X(engine::Text, cost_text)                        \
    X(engine::Text, coin_price_text)                  \
    X(engine::RectTransform, red_line_rect)           \
    X(engine::Text, play_text)                        \
    X(engine::RectTransform, play_arrow_rect)         \
    X(engine::RectTransform, play_effect_rect)        \
    X(engine::RectTransform, ticket_bg_rect)          \
    X(engine::RectTransform, ticket_icon_rect)        \
    X(engine::Text, ticket_num_text)                  \
    X(engine::RectTransform, ticket_effect_rect)      \
    X(engine::RectTransform, coin_bg_rect)            \
    X(engine::RectTransform, coin_icon_rect)          \
    X(engine::Text, coin_text)                        \
    X(engine::Button, max_reward_button)              \
    X(engine::RectTransform, bubble_rect)             \
    X(engine::Text, bubble_text)                      \
    X(engine::Image, max_item_1_image)                \
    X(engine::Text, max_item_1_text)                  \
    X(engine::RectTransform, max_item_1_rect)         \
    X(engine::Image, max_item_2_image)                \
    X(engine::Text, max_item_2_text)                  \
    X(engine::RectTransform, max_item_2_rect)         \
    X(engine::Image, max_item_3_image)                \
    X(engine::Text, max_item_3_text)                  \
    X(engine::RectTransform, max_item_3_rect)         \
    X(engine::Image, max_item_4_image)                \
    X(engine::Text, max_item_4_text)                  \
    X(engine::RectTransform, max_item_4_rect)         \
    X(engine::Slider, time_slider)                    \
    X(engine::Text, time_text)                        \
    X(engine::RectTransform, welcome_rect)            \
    X(engine::CanvasGroup, welcome_group)             \
    X(engine::Image, welcome_character_image)         \
    X(engine::Text, welcome_text)                     \
    X(engine::Button, welcome_continue_button)        \
    X(engine::Text, welcome_continue_text)            \
    X(engine::RectTransform, reward_layer_rect)       \
    X(engine::CanvasGroup, reward_group)              \
    X(engine::Animator, reward_animator)              \
    X(engine::RectTransform, reward_layout_rect)      \
    X(engine::RectTransform, effect_layer_rect)       \
    X(engine::Button, gift_1_button)                  \
    X(engine::RectTransform, gift_1_received_rect)    \
    X(engine::Text, gift_1_received_text)             \
    X(engine::Text, gift_1_price_text)                \
    X(engine::Text, gift_1_count_text)                \
    X(engine::RectTransform, gift_1_cell_rect)        \
    X(engine::Button, gift_2_button)                  \
    X(engine::RectTransform, gift_2_received_rect)    \
    X(engine::Text, gift_2_received_text)             \
    X(engine::Text, gift_2_price_text)                \
    X(engine::Text, gift_2_count_text)                \
    X(engine::RectTransform, gift_2_cell_rect)        \
    X(engine::Button, gift_free_button)               \
    X(engine::Text, gift_free_text)                   \
    X(engine::RectTransform, gift_free_received_rect) \
    X(engine::Text, gift_free_received_text)          \
    X(engine::RectTransform, gift_free_cell_rect)     \
    X(engine::RectTransform, gift_free_dialog_rect)   \
    X(engine::Text, gift_free_dialog_text)            \
    X(engine::Image, free_item_1_image)               \
    X(engine::Text, free_item_1_text)                 \
    X(engine::RectTransform, free_item_1_rect)        \
    X(engine::Image, free_item_2_image)               \
    X(engine::Text, free_item_2_text)                 \
    X(engine::RectTransform, free_item_2_rect)        \
    X(engine::Image, free_item_3_image)               \
    X(engine::Text, free_item_3_text)                 \
    X(engine::RectTransform, free_item_3_rect)        \
    X(engine::Image, free_item_4_image)               \
    X(engine::Text, free_item_4_text)                 \
    X(engine::RectTransform, free_item_4_rect)

// The Valentine panel adds the second gift row (two wild-card packs and free gift B) and the
// final-reward label.
LURIX_VIEW(ActivityLevelPanelView, LEVEL_PANEL_COMMON_FIELDS)

#define VALENTINE_LEVEL_PANEL_FIELDS(X)                \
    X(engine::Text, max_reward_text)                   \
    X(engine::Button, gift_3_button)                   \
    X(engine::RectTransform, gift_3_received_rect)     \
    X(engine::Text, gift_3_received_text)              \
    X(engine::Text, gift_3_price_text)                 \
    X(engine::Text, gift_3_count_text)                 \
    X(engine::RectTransform, gift_3_cell_rect)         \
    X(engine::Button, gift_4_button)                   \
    X(engine::RectTransform, gift_4_received_rect)     \
    X(engine::Text, gift_4_received_text)              \
    X(engine::Text, gift_4_price_text)                 \
    X(engine::Text, gift_4_count_text)                 \
    X(engine::RectTransform, gift_4_cell_rect)         \
    X(engine::Button, gift_free2_button)               \
    X(engine::Text, gift_free2_text)                   \
    X(engine::RectTransform, gift_free2_received_rect) \
    X(engine::Text, gift_free2_received_text)          \
    X(engine::RectTransform, gift_free2_cell_rect)     \
    X(engine::RectTransform, gift_free2_dialog_rect)   \
    X(engine::Text, gift_free2_dialog_text)            \
    X(engine::Image, free2_item_1_image)               \
    X(engine::Text, free2_item_1_text)                 \
    X(engine::RectTransform, free2_item_1_rect)
LURIX_VIEW_DERIVED(ActivityValentineLevelView, ActivityLevelPanelView, VALENTINE_LEVEL_PANEL_FIELDS)

// The Christmas panel has one gift row only and a light animation.
#define CHRISTMAS_LEVEL_PANEL_FIELDS(X) X(engine::RectTransform, light_rect)
LURIX_VIEW_DERIVED(ActivityChristmasLevelView, ActivityLevelPanelView, CHRISTMAS_LEVEL_PANEL_FIELDS)

// The result skins: the win layout (title, continue, the coins earned) and the loss layout
// (message, quit, stay).
#define WIN_FAIL_FIELDS(X)                         \
    X(engine::Image, bg_image)                     \
    X(engine::Button, bg_button)                   \
    X(engine::RectTransform, win_rect)             \
    X(engine::Image, win_title_image)              \
    X(engine::Button, continue_button)             \
    X(engine::RectTransform, continue_frame_rect)  \
    X(engine::Text, continue_text)                 \
    X(engine::RectTransform, continue_effect_rect) \
    X(engine::RectTransform, coin_row_rect)        \
    X(engine::Image, coin_image)                   \
    X(engine::Text, coin_text)                     \
    X(engine::RectTransform, loss_rect)            \
    X(engine::Image, loss_image)                   \
    X(engine::Text, msg_text)                      \
    X(engine::Button, quit_button)                 \
    X(engine::RectTransform, quit_frame_rect)      \
    X(engine::Text, quit_text)                     \
    X(engine::Button, stay_button)                 \
    X(engine::RectTransform, stay_frame_rect)      \
    X(engine::Text, stay_text)
LURIX_VIEW(WinFailView, WIN_FAIL_FIELDS)
LURIX_VIEW_DERIVED(ValentineWinFailView, WinFailView, NO_FIELDS)
LURIX_VIEW_DERIVED(ChristmasWinFailView, WinFailView, NO_FIELDS)

// The help skins: a background that takes the tap, the title, the blinking invitation and two
// paragraphs.
#define HELP_FIELDS(X)             \
    X(engine::Image, bg_image)     \
    X(engine::Button, bg_button)   \
    X(engine::Text, title_text)    \
    X(engine::Text, continue_text) \
    X(engine::Text, info_1_text)   \
    X(engine::Text, info_2_text)
LURIX_VIEW(HelpView, HELP_FIELDS)
LURIX_VIEW_DERIVED(ValentineHelpView, HelpView, NO_FIELDS)
LURIX_VIEW_DERIVED(ChristmasHelpView, HelpView, NO_FIELDS)

// The empty frames of the result and help panels: the skin stands under them.
LURIX_VIEW(ActivityWinFailView, NO_FIELDS)
LURIX_VIEW(ActivityHelpView, NO_FIELDS)

#undef NO_FIELDS

}  // namespace Lurix
