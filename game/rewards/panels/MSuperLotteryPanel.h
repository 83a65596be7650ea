// The super lottery's screen: the wheel of rewards, a one-spin and a five-spin button with their
// prices (a spin without its ticket buys one in the store), and the show of a draw: one turn per
// reward, a second apart, then one pop-up of the sums.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "engine/object/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/VUIComponent.h"
#include "framework/ui/VView.h"
#include "game/base/MPanel.h"

namespace Lurix {

class MSuperLotteryModule;
class MArchiveModule;
class MSuperLotteryPanel;
class ProductRowData;
class Super_lottery_rewardRowData;

class SuperLotteryView : public VView {
    ENGINE_TYPE(SuperLotteryView, VView)

    engine::Handle<engine::Image> bg_image;
    engine::Handle<engine::Button> bg_button;
    engine::Handle<engine::Text> price_five_label;
    engine::Handle<engine::Button> five_turn_button;
    engine::Handle<engine::Text> five_text_label;
    engine::Handle<engine::Text> off_Num_label;
    engine::Handle<engine::Text> off_label;
    engine::Handle<engine::Text> price_one_label;
    engine::Handle<engine::Button> one_turn_button;
    engine::Handle<engine::Text> one_text_label;
    engine::Handle<engine::Button> close_button;
    engine::Handle<engine::RectTransform> effect_yanhua_rect;

  protected:
    void BindFields() override;
};

class SuperLotteryTurnTableView : public VView {
    ENGINE_TYPE(SuperLotteryTurnTableView, VView)

    engine::Handle<engine::Animator> table_animator;
    engine::Handle<engine::RectTransform> table_roll_rect;
    engine::Handle<engine::RectTransform> items_rect;
    engine::Handle<engine::Image> shadow_image;

  protected:
    void BindFields() override;
};

class SuperLotteryItemView : public VView {
    ENGINE_TYPE(SuperLotteryItemView, VView)

    engine::Handle<engine::Image> item0_image;
    engine::Handle<engine::SceneObject> item0_transform;
    engine::Handle<engine::Text> item0_num_label;
    engine::Handle<engine::Image> item1_image;
    engine::Handle<engine::SceneObject> item1_transform;
    engine::Handle<engine::Text> item1_num_label;
    engine::Handle<engine::Image> item2_image;
    engine::Handle<engine::SceneObject> item2_transform;
    engine::Handle<engine::Text> item2_num_label;

  protected:
    void BindFields() override;
};

// One slot of the wheel: a reward's one entry large, or its first two side by side.
class MSuperLotteryItem : public VUIComponent {
    ENGINE_TYPE(MSuperLotteryItem, VUIComponent)

    MSuperLotteryItem(engine::SceneObject* slot, MSuperLotteryPanel* panel);

    void SetItemData(const Super_lottery_rewardRowData& data);
    // The rectangle's size scaled to that height, its aspect kept.
    static engine::Vector2 GetAdaptationSize(const engine::RectTransform& rect, float height);

  private:
    MSuperLotteryPanel* _panel = nullptr;
};

class MSuperLotteryTurnTable : public VUIComponent {
    ENGINE_TYPE(MSuperLotteryTurnTable, VUIComponent)

    static constexpr float kTurnSeconds = 7.5f;

    MSuperLotteryTurnTable(engine::SceneObject* wheel, MSuperLotteryPanel* panel);

    engine::Event<> onEndMove;

    void Ready();
    void StartMove(int32_t index);
    void endMove();
    void Done();
    void Hide();
    void DoDestroy() override;

    float endAngle = 0;
    float speed = 0;

  private:
    SuperLotteryTurnTableView* view() const { return GetView<SuperLotteryTurnTableView>(); }
    void ClearItems();

    MSuperLotteryPanel* _panel = nullptr;
    std::vector<std::shared_ptr<MSuperLotteryItem>> _items;
};

class MSuperLotteryPanel : public MPanel {
    ENGINE_TYPE(MSuperLotteryPanel, MPanel)

    static constexpr int32_t kOneText = 105000;
    static constexpr int32_t kFiveText = 105001;
    static constexpr int32_t kOffText = 101218;
    static constexpr int32_t kPopupButtonText = 100226;
    static constexpr float kNextSpinDelay = 1;
    static constexpr float kResultDelay = 1.5f;
    static constexpr const char* kWheelPath = "lottery_box/super_lottery_turn_table";

    MSuperLotteryPanel() : MPanel("super_lottery_panel") {}

    // A draw is being shown.
    bool isMoving() const { return _isMoving; }
    int32_t MoveCount() const { return _moveCount; }
    MSuperLotteryTurnTable* turnTable() const { return _turnTable.get(); }

    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void DoStart() override;
    void DoDestroy() override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Closed() override;

    void OnClickOneTurn();
    void OnClickFiveTurn();
    void OnClickClose();
    void DoLottery(int32_t productKey);
    void DoIAPRequest(const ProductRowData& product);
    void OnPurchaseResult(const std::string& result, int32_t key);
    void OnTableEndMove();
    void modifyButton();

  private:
    void OnClickTurn(int32_t lotteryKey, int32_t ticket);
    void ShowResult();

    engine::Handle<SuperLotteryView> _view;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::shared_ptr<MSuperLotteryModule> _lotteryModule;
    std::shared_ptr<MSuperLotteryTurnTable> _turnTable;
    int32_t _moveCount = 0;
    bool _isMoving = false;
    // On the buttons of the view, from its build to the next or to teardown.
    std::vector<engine::Subscription> _viewSubscriptions;
    // On the store's purchase results while open.
    engine::Subscription _purchaseSubscription;
    engine::Subscription _turnTableSubscription;
    // The product of the purchase under way; only its result draws, and only once.
    int32_t _pendingProduct = 0;
};

}  // namespace Lurix
