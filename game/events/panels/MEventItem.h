// What the Festival and Monthly rows share: the row's widgets, the mission row (icon, title,
// description, progress bar, state button, the claim and its reset), the shop row (goods, price,
// the buy-button gate and the purchase), the turn between the row's front and its description,
// and the currency that flies to the panel's count after a claim. Each event's row class says
// which panel, currency and texts it stands for.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/math/Vector2.h"
#include "engine/math/Vector3.h"
#include "game/base/MPoolUIComponent.h"
#include "game/events/panels/ActivityViews.h"

namespace Lurix {

class MArchiveModule;
class MEventMissionDynamicData;
class VPanel;

// The mission layout (a front that turns to the description on its back) and the shop layout.
#define EVENT_ITEM_FIELDS(X)                      \
    X(engine::CanvasGroup, canvas_group)          \
    X(engine::Animator, task_layout_animator)     \
    X(engine::RectTransform, task_layout_rect)    \
    X(engine::RectTransform, help_layout_rect)    \
    X(engine::Button, help_button)                \
    X(engine::RectTransform, progress_frame_rect) \
    X(engine::Image, progress_image)              \
    X(engine::Image, tick_image)                  \
    X(engine::Button, state_button)               \
    X(engine::Image, state_image)                 \
    X(engine::Text, state_label)                  \
    X(engine::RectTransform, state_flash_rect)    \
    X(engine::Text, title_label)                  \
    X(engine::Image, icon_image)                  \
    X(engine::Text, reward_num_label)             \
    X(engine::RectTransform, reward_icon_rect)    \
    X(engine::Button, task_button)                \
    X(engine::Text, desc_label)                   \
    X(engine::RectTransform, shop_layout_rect)    \
    X(engine::Image, shop_bg_image)               \
    X(engine::Button, buy_button)                 \
    X(engine::Text, price_label)                  \
    X(engine::RectTransform, buy_flash_rect)      \
    X(engine::Image, goods_image)                 \
    X(engine::RectTransform, coin_effect_rect)    \
    X(engine::Text, goods_num_label)
LURIX_VIEW(FestivalItemView, EVENT_ITEM_FIELDS)

// The Monthly row adds the stock and the unlock of its shop offers.
#define MONTHLY_ITEM_FIELDS(X)                   \
    X(engine::Text, left_num_label)              \
    X(engine::Text, sold_out_label)              \
    X(engine::RectTransform, unlock_layout_rect) \
    X(engine::Text, unlock_label)
LURIX_VIEW_DERIVED(MonthlyItemView, FestivalItemView, MONTHLY_ITEM_FIELDS)

// A mission row's table columns and a shop row's, as both events' tables spell them.
struct EventMissionRow {
    int32_t key = 0;
    int32_t type = 0;
    std::vector<int32_t> param;
    std::vector<int32_t> reward;
    int32_t title = 0;
    int32_t desc = 0;
};
struct EventShopRow {
    int32_t key = 0;
    std::vector<int32_t> item;
    int32_t itemType = 0;
    std::vector<int32_t> needItem;
};

class MEventItem : public MPoolUIComponent {
    ENGINE_TYPE(MEventItem, MPoolUIComponent)

    // The sheet of both event screens, which their panels load.
    static constexpr const char* kAtlas = "festival";
    static constexpr const char* kTurnToDescription = "[task_layout][recttransform]";
    static constexpr const char* kTurnToFront = "[task_layout][recttransform]02";
    static constexpr int32_t kGoText = 102936;
    static constexpr int32_t kClaimText = 102935;
    static constexpr int32_t kBoughtTitleText = 100902;
    static constexpr int32_t kBoughtText = 102938;
    static constexpr int32_t kOkText = 100906;
    static constexpr float kGoodsScale = 0.8f;
    // The bought card back's row: how far it rises while it fades out.
    static constexpr float kRiseDistance = 200;
    static constexpr float kRiseSeconds = 0.5f;

    // "J", "Q", "K" for 11 to 13, otherwise the number.
    static std::string ChangePokerValue(int32_t p_num);
    // The icon of a mission: kinds 5, 8 and 13 by their first parameter ("task_8_10004").
    static std::string MissionIcon(int32_t kind, const std::vector<int32_t>& param);
    // The goods picture of an item offer on the event sheet; empty for an item it has none of.
    static std::string GoodsSprite(int32_t item);
    // The name text of a card code (kind 5) or a booster (kinds 8, 13); 0 when unknown.
    static int32_t CardNameText(int32_t code);
    static int32_t BoosterNameText(int32_t item);

    bool isShop() const { return _isShop; }
    MEventMissionDynamicData* record() const { return _record.get(); }
    FestivalItemView* view() const { return _view.get(); }

    void InitTaskProgress();
    void InitDescription();
    void CheckTaskComplete();
    // The state button of a running mission: the panel's level tab.
    void OnClickToDo();
    // The state button of a completed mission: the reward, the record finished, the currency flies.
    void OnClickObtain();
    // The buy button of an offer.
    void OnClickExchange();
    // The claim reset of the mission's kind.
    void ResetTaskParam();
    // The row turns to its description, or back to its front.
    void OnClickHelpButton();
    void OnClickTaskButton();
    void SetButtonUnEnable();
    // Press feedback for a pressed object; nothing in the row is wired to it.
    void OnClickDownPerformance(engine::SceneObject* obj);
    void OnClickUpPerformance(engine::SceneObject* obj);
    void DoDestroy() override;

  protected:
    MEventItem(const std::string& templateName, engine::SceneObject* parent);

    // Shows one layout and builds it; the derived class has filled the rows first.
    void Build(bool isShop, std::shared_ptr<MEventMissionDynamicData> record);
    void InitTaskItem();
    virtual void InitShopItem();

    // What each event's row stands for.
    virtual int32_t currencyItem() const = 0;
    // The text of the shop's resource events.
    virtual const char* shopSource() const = 0;
    virtual bool playsClickSound() const { return false; }
    virtual bool scalesEveryGoods() const { return false; }
    // The panel's answers to a row.
    virtual void PanelShowLevels() = 0;
    virtual void PanelFlyCurrency(const engine::Vector3& worldPos) = 0;
    virtual void PanelRefreshBadges() = 0;
    virtual void PanelAfterPay() = 0;
    virtual void PanelAfterGoods() = 0;
    // The Monthly stock before paying and the energy lock after the goods.
    virtual void BeforePay() {}
    virtual void AfterItemGoods() {}
    // A bought card back's row rises and fades out.
    virtual bool fadesBoughtCardBack() const { return true; }

    // The panel's sprite of that name (its sheet holds the card backs too, by their key).
    engine::UiSpritePtr FindSprite(const std::string& name) const;
    void SetSprite(engine::Image* image, const std::string& name) const;
    virtual const VPanel* panel() const = 0;
    static void Show(engine::Component* widget, bool on);

    EventMissionRow _mission;
    EventShopRow _shop;
    MArchiveModule* _archive = nullptr;
    engine::Handle<FestivalItemView> _view;

  private:
    using Click = engine::Delegate<void()>;
    // Every button handler the row added, so that a pooled copy keeps none.
    void Listen(const engine::Handle<engine::Button>& button, void (MEventItem::*handler)());
    void Forget();
    void RestartAndPlay(const char* state);
    void FadeOutBought();

    bool _isShop = false;
    std::shared_ptr<MEventMissionDynamicData> _record;
    std::vector<engine::Subscription> _listening;
};

// A currency icon that flies across its panel: from the start to the end point (anchored
// positions) growing to 1.2, then back at scale 1 it tells the panel and returns to its pool.
// Its flight does not need the logic to be held: whichever of the arrival and the destruction
// comes first gives the copy back, and only once.
class MEventFlyItem : public MPoolUIComponent {
    ENGINE_TYPE(MEventFlyItem, MPoolUIComponent)

    static constexpr float kFlightScale = 1.2f;

    void DoDestroy() override;
    bool landed() const { return _flight && _flight->given; }

  protected:
    MEventFlyItem(const std::string& templateName, engine::SceneObject* parent, engine::Vector2 startPos,
                  engine::Vector2 endPos, float flightTime, std::function<void()> onArrive);

  private:
    struct Flight {
        engine::Handle<engine::SceneObject> copy;
        bool given = false;
    };
    std::shared_ptr<Flight> _flight;
};

}  // namespace Lurix
