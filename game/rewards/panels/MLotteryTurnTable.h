// The lottery wheel: eight slots filled from the reward pool, the spin button bound to the
// ticket count, one spin turning ten times round and on to the slot the module's sequence pays,
// the grant and the ticket spent when it stops, and the pop-up of the reward. Its other side
// explains how tickets are earned.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VView.h"
#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class MLotteryPanel;

class LotteryTurnTableView : public VView {
    ENGINE_TYPE(LotteryTurnTableView, VView)

    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::Animator> turn_table_animator_animator;
    engine::Handle<engine::RectTransform> turn_table_rect;
    engine::Handle<engine::Button> help_button;
    engine::Handle<engine::RectTransform> turn_rect;
    engine::Handle<engine::Image> shadow_image;
    engine::Handle<engine::Button> spin_button;
    engine::Handle<engine::Image> spin_image;
    engine::Handle<engine::RectTransform> spin_rect;
    engine::Handle<engine::Text> spin_gray_text_label;
    engine::Handle<engine::Text> spin_watch_ad_text_label;
    engine::Handle<engine::Text> spin_text_label;
    engine::Handle<engine::Text> spin_num_text_label;
    engine::Handle<engine::Image> title_turn_image;
    engine::Handle<engine::RectTransform> help_panel_rect;
    engine::Handle<engine::Button> back_button;
    engine::Handle<engine::Text> use_card_text_label;
    engine::Handle<engine::Text> chance_text_label;
    engine::Handle<engine::Image> title_help_image;

  protected:
    void BindFields() override;
};

class MLotteryTurnTable : public MPoolUIComponent {
    ENGINE_TYPE(MLotteryTurnTable, MPoolUIComponent)

    static constexpr const char* kTemplateName = "lottery_turn_table";
    static constexpr int32_t kSpinText = 102301;
    static constexpr int32_t kUseCardText = 102302;
    static constexpr int32_t kChanceText = 102303;
    static constexpr int32_t kWatchAdText = 102304;
    static constexpr int32_t kPopupButtonText = 100226;
    static constexpr float kTurnSeconds = 7.5f;
    static constexpr float kTurns = 10;
    static constexpr float kSlotDegrees = 45;
    static constexpr float kPopupDelay = 0.5f;
    static constexpr const char* kHelpState = "lottery_turn_table";
    static constexpr const char* kWheelState = "lottery_turn_table_reverse";

    MLotteryTurnTable(engine::SceneObject* parent, MLotteryPanel* panel);

    void StartMove();
    void endMove();
    void modifyButton();
    void InitItem();
    void OnClickHelp();
    void OnClickBack();
    void OnClickSpinEmpty();
    bool IsMoving() const { return isMoving; }
    void DoDestroy() override;

    bool isMoving = false;
    float endAngle = 0;
    float speed = 0;

  private:
    LotteryTurnTableView* view() const;
    void ShowTicketCount();
    void RestartAnimator(const char* state);
    // Ends a spin that pays nothing: the wheel and the close button are free again.
    void Release();
    void OnClickSpinButton();

    MLotteryPanel* _panel = nullptr;
    bool _hasTicket = false;
    std::vector<engine::Subscription> _clickSubscriptions;
};

}  // namespace Lurix
