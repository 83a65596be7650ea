// The widgets of the seven-day login: the panel, its page of days, one day and the home icon.
#pragma once

#include "engine/anim/Animator.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/object/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SpriteRenderer.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"

namespace Lurix {

// Declares the handle sets of the login, from the outer panel down to a single day. The panel view
// has a parent rect for pages and the page view one for reward entries, so the views nest as
// panel, page and reward, while the home icon stands apart from that chain. The classes add no
// behaviour beyond binding; what a widget shows is decided by the code that reads the handles.
class SevenDayLoginView : public VView {
    ENGINE_TYPE(SevenDayLoginView, VView)

    engine::Handle<engine::Image> bg_image;
    // The handles sit above the protected section so that other classes can use them directly; the
    // binding step alone is closed to callers.
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::RectTransform> seven_days_box_rect;
    engine::Handle<engine::RectTransform> page_item_parent_rect;
    engine::Handle<engine::Text> title_label;
    engine::Handle<engine::Text> refresh_tip_label;
    engine::Handle<engine::Button> close_button;

  protected:
    void BindFields() override;
};

class SevenDayLoginPageItemView : public VView {
    ENGINE_TYPE(SevenDayLoginPageItemView, VView)

    engine::Handle<engine::Canvas> page_canvas;
    engine::Handle<engine::RectTransform> calendar_bottom_rect;
    engine::Handle<engine::Animator> calendar_bottom_animator;
    engine::Handle<engine::RectTransform> reward_item_parent_rect;
    engine::Handle<engine::Text> video_tips_label;

  protected:
    void BindFields() override;
};

// The cell of one day. Coins and the further reward have separate handles because a row of the
// login table carries goldReward on its own and may leave its reward list empty.
class SevenDayLoginRewardItemView : public VView {
    ENGINE_TYPE(SevenDayLoginRewardItemView, VView)

    engine::Handle<engine::Image> mat_bottom_image;
    engine::Handle<engine::Image> reward_bottom_image;
    engine::Handle<engine::Text> claimed_label;
    engine::Handle<engine::RectTransform> bottom_rect;
    engine::Handle<engine::Animator> bottom_animator;
    engine::Handle<engine::CanvasGroup> bottom_fader;
    engine::Handle<engine::Text> coin_label;
    engine::Handle<engine::Image> mat_image;
    engine::Handle<engine::Image> reward_image;
    engine::Handle<engine::Animator> reward_animator;
    engine::Handle<engine::Image> reward_coin_image;
    engine::Handle<engine::Text> rewardNum_label;
    // A plain Transform rather than a RectTransform, so this handle gives no access to a rect
    // size.
    engine::Handle<engine::Transform> effect_lizi_transform;
    engine::Handle<engine::SpriteRenderer> img_bottom_box_spriterenderer;
    engine::Handle<engine::Image> top_image;
    engine::Handle<engine::Text> top_label;
    engine::Handle<engine::Button> gain_button;
    engine::Handle<engine::Image> gain_image;
    engine::Handle<engine::Text> gain_label;
    engine::Handle<engine::Animator> effect_liuguang_animator;

  protected:
    void BindFields() override;
};

class SevenLoginIconItemView : public VView {
    ENGINE_TYPE(SevenLoginIconItemView, VView)

    engine::Handle<engine::Button> seven_login_button;
    engine::Handle<engine::RectTransform> seven_login_rect;

  protected:
    void BindFields() override;
};

}  // namespace Lurix
