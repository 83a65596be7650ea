// The screen of the event ladder, shared by its two skins: the ladder tab (ten pages of five
// levels, the play button, the final-reward bubble) and the gift tab (paid packs and free gifts),
// the tickets and coins, the time left, the welcome on an edition's first opening, and the reward
// display that shows every grant of the screen.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/EItem.h"
#include "game/base/MPanel.h"
#include "game/base/records/EventRecords.h"
#include "game/base/records/ShellRecords.h"
#include "game/events/panels/ActivityViews.h"

namespace Lurix {

class LevelRowData;
class MActivityLevelPage;
class MActivityModule;
class MArchiveModule;
class MIntestitialAdModule;
class MItemComponent;
class ProductRowData;

class MActivityLevelPanel : public MPanel {
    ENGINE_TYPE(MActivityLevelPanel, MPanel)

    static constexpr int32_t kTaskTabText = 102801;
    static constexpr int32_t kGiftTabText = 102802;
    static constexpr int32_t kReceivedText = 102803;
    static constexpr int32_t kFreeGiftAText = 102804;
    static constexpr int32_t kFreeButtonText = 102805;
    static constexpr int32_t kWelcomeText = 102806;
    static constexpr int32_t kWelcomeContinueText = 102807;
    static constexpr int32_t kPlayText = 102808;
    static constexpr int32_t kCostText = 102809;
    static constexpr int32_t kClaimText = 102810;
    static constexpr int32_t kBubbleText = 102815;
    static constexpr int32_t kCompleteText = 102821;
    static constexpr int32_t kMaxRewardText = 102823;
    static constexpr int32_t kFreeGiftBText = 102824;
    static constexpr int32_t kCheckFrames = 30;
    static constexpr int32_t kGaSegDimKey = 6001;
    // The scroll's offset of the first page; one page is one view width.
    static constexpr float kScrollOffset = 475;
    static constexpr float kGiftFirstPageX = -677;
    static constexpr float kGiftSecondPageX = -2039;
    static constexpr const char* kRewardState = "[reward_layout][recttransform]";
    static constexpr const char* kRewardOpenState = "[reward_layout][recttransform]_open";

    void DoStart() override;
    void DoUpdate() override;
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;
    void Closed() override;
    // The back key does what the close button does: the home screen comes back.
    void OnKeydownBackspace() override;

    void SetScrollHorizontal(bool canScroll);
    void EntryGame();
    void OnClickPlayButton();
    void OnClickGetRewardButton();
    void OnClickTaskButton();
    void OnClickMysteryGiftButton();
    void OnClickCloseButton();
    void OnClickHelpButton();
    void OnClickWelcomeContinue();
    void MaxRewardBtn();
    void OnTicketChange(EItem key, int32_t pre, int32_t num);

    // The gift tab.
    virtual void InitMysteryGiftPanel() = 0;
    void InitMaxRewardItem();
    void InitGiftFreeRewardItem();
    virtual void InitGiftFreeWildRewardItem() = 0;
    void ScrollToPrePage();
    void ScrollToNextPage();
    void OnClickGift_1();
    void OnClickGift_2();
    void OnClickGift_3();
    void OnClickGift_4();
    void HandleGiftEvent(const ProductRowData& data_g);
    void OnClickGiftFree();
    void OnClickGiftFreeWild();
    void FreeGiftReward(int32_t row_key, const ActivityValentineGiftStruct& flags);
    void OnClickGiftFreeDialog();
    virtual void OnClickGiftFreeDialogWild() = 0;
    void OnPurchaseResult(const std::string& result, int32_t key);
    void OnPurchaseSuccess();

    // The time label of that many seconds left: 05h03m09s, or 02d05h03m09s with days.
    static std::string TimeText(int32_t seconds);

    ActivityLevelPanelView* levelView() const { return _view.get(); }
    const std::vector<std::shared_ptr<MActivityLevelPage>>& pages() const { return _activityLevelItem; }
    const std::vector<std::shared_ptr<MItemComponent>>& rewardCells() const { return _itemComponent; }
    int32_t curProductKey() const { return _curProductKey; }
    bool claimMode() const { return _claimMode; }

  protected:
    explicit MActivityLevelPanel(const std::string& templateName) : MPanel(templateName) {}

    virtual std::string PageTemplate() const = 0;
    virtual std::shared_ptr<MActivityLevelPage> MakePage(engine::SceneObject* parent, int32_t index) = 0;
    // The gift page shown at opening.
    virtual void ChooseGiftPage() = 0;
    // What the skin does after a free gift's display has faded (pages of the gift row).
    virtual void AfterFreeGift(bool giftB) = 0;
    virtual void UpdateLanguage();
    // The play-button area and the ladder-complete label when the ladder is not yet complete.
    virtual void ShowPlayArea(bool complete);
    virtual void RebuildPlayLayoutAfterClaim();
    // The small dialogs that close by themselves, in the order they are checked.
    virtual std::vector<engine::RectTransform*> SmallDialogs() const;
    virtual void WireGiftButtons(bool wire);

    void initPanel();
    void UpdateScroll();
    void ShowGiftTab();
    void StartRewardDisplay(bool claim, int giftAfter);
    void ClearRewardCells();
    void AddRewardCell(const std::string& sprite, int32_t count);
    // Wires a gift button exactly once to handler (none: unwired).
    void WireOnce(engine::Button* button, void (MActivityLevelPanel::*handler)());
    void ShowReceived(engine::Button* button, engine::RectTransform* received, bool taken);
    void FillSlot(engine::Image* icon, engine::Text* label, engine::RectTransform* rect, int32_t item,
                  int32_t count);
    void FillPack(engine::Text* price, engine::Text* count, int32_t productKey, bool coins);
    static bool IsGiftProduct(int32_t key);
    float PageWidth() const;
    template <class T>
    T Own(T tween);

    engine::Handle<ActivityLevelPanelView> _view;
    std::shared_ptr<MArchiveModule> _archiveModule;
    std::shared_ptr<MActivityModule> _activityModule;
    std::shared_ptr<MIntestitialAdModule> _intestitialAdModule;
    std::vector<std::shared_ptr<MActivityLevelPage>> _activityLevelItem;
    std::vector<std::shared_ptr<MItemComponent>> _itemComponent;
    bool _isTask = true;
    int32_t _curProductKey = 0;
    std::shared_ptr<LevelRowData> _curLevelData;
    bool isTimeOut = false;
    int32_t _timeCount = 0;
    bool _claimMode = false;
    // On the archive's items and the store's purchase results while open.
    std::vector<engine::Subscription> _subscriptions;
    bool _entering = false;
    std::shared_ptr<engine::Tween> _rewardSequence;
    // Handlers each gift button carries now, so a rebuild wires it once.
    std::vector<std::pair<engine::Button*, engine::Subscription>> _giftWiring;
};

}  // namespace Lurix
