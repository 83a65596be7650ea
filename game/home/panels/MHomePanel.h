// The home screen over the farm: counters, the play, task, harvest, settings and shop buttons,
// the feature icons shown while their modules report them open, and the owner of the home pop-up
// queue: its clicks go through the queue, its opening runs the home checks, its update drains it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Tween.h"
#include "engine/core/Event.h"
#include "engine/core/Subscription.h"
#include "engine/object/Handle.h"
#include "game/base/EItem.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MPanel.h"
#include "game/home/MHomePopQueue.h"
#include "game/home/panels/HomeView.h"

namespace Lurix {

class MGatherCoinComponent;
class UpdateRowData;

struct SaleCountDownStructList;

class MHomePanel : public MPanel, public MHomeScreen {
    ENGINE_TYPE(MHomePanel, MPanel)

    // Queue indices of the pop-ups the home screen starts itself and of its clicks.
    static constexpr int32_t kSceneTitleIndex = 0;
    static constexpr int32_t kUpdateAwardIndex = 1;
    static constexpr int32_t kSevenDayLoginIndex = 2;
    static constexpr int32_t kLevelRewardIndex = 3;
    static constexpr int32_t kSaleIndex = 4;
    static constexpr int32_t kRateIndex = 5;
    static constexpr int32_t kPiggyAwardIndex = 8;
    static constexpr int32_t kSpecialSaleIndex = 9;
    static constexpr int32_t kToolBasketIndex = 10;
    static constexpr int32_t kActivityIndex = 11;
    static constexpr int32_t kClickIndex = 99;
    // Text keys: the harvest button's "not ready", and the two halves of a days-left label.
    static constexpr int32_t kHarvestWaitText = 100407;
    static constexpr int32_t kDaysLeftBeforeText = 102306;
    static constexpr int32_t kDaysLeftAfterText = 102305;
    // The attribution token of a save bound to a social account.
    static constexpr const char* kBindAccountToken = "b7rq5e";

    MHomePanel() : MPanel("home_panel") {}

    // --- the pop-up queue (one for the process) ---
    static bool AddCachePanel(CachePanel entry, bool multi, bool replace) {
        return MHomePopQueue::Add(std::move(entry), multi, replace);
    }
    static bool IsCachePanelListHasData() { return MHomePopQueue::HasData(); }
    static const std::vector<CachePanel>& cachePanels() { return MHomePopQueue::entries(); }
    static void ClearCachePanels() { MHomePopQueue::Clear(); }
    // When set and the queue is not empty, the home screen starts the head on its next update.
    static inline bool& checkPanelOpen = MHomePopQueue::awake;
    // An award dialog gives the screen back to the home panel only when none of the screens that
    // stand in for home (settings, shop, tasks, harvest, level entry, sale, piggy bank) is open.
    static bool ScreenInPlaceOfHome();

    // --- texts ---
    static std::string LevelText(int32_t level);
    // The harvest count-down, MM:SS, in the art font when tagged.
    static std::string HarvestText(int32_t seconds, bool tagged);
    // A feature count-down, HH:MM:SS in the art font.
    static std::string CountDownText(int32_t seconds);
    static std::string DaysLeftText(int32_t days);

    // --- life cycle ---
    void DoStart() override;
    void DoUpdate() override;
    void DoDestroy() override;
    // The base list and the home screen's own components: harvest coins, scene tips and the
    // feature icons.
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Opened() override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;
    void Closed() override;
    // The back key asks whether to quit.
    void OnKeydownBackspace() override;

    HomeView* homeView() const { return _view.get(); }

    // Opens the home interstitial when its rules say it is due and the home screen is open.
    void CheckHomeIntestitialAd() override;
    void SetFacebookIconActive() override;
    void ChangeShopIconToNormal() override;
    // Raised true when the slide-in ends and false when the slide-out ends.
    engine::Event<bool> onHomePanelItemMoveOver;

    // --- the home checks ---
    // On every opening: level reward, seven-day login, special sale, tool basket, event level.
    void CheckFirstAndGameToHome();
    // Back from a level: sales, the rating request and the social-login award.
    void CheckGameToHome() override;
    void CheckLevelReward();
    void CheckSevenDayLogin();
    void JudgeSaleSeven();
    void CheckToolBasket();
    void CheckChristmasWelcome();
    void ShowSceneTitle();
    void JudgeSaleOneToFour();
    void JudgeSaleFive();
    void JudgeSaleSix();
    void CheckUpdateAward();
    // The Update row whose award this home visit offers: the app version is new to this archive,
    // its award not yet taken, and a row names it; null otherwise. The loader asks it too.
    static std::shared_ptr<UpdateRowData> UpdateAwardRow();
    void CheckPiggyAward();
    void CheckRate();
    void CheckFbAward();
    // The launch and return triggers, from the loading panels' state changes; and the wake-up
    // after a started screen closed over the open home screen.
    void OnPanelStateChange(VPanel* panel, EPanelState state);

    // --- clicks ---
    void OnClickPlayButton();
    void OnClickTaskButton();
    void OnClickSettingButton();
    void OnClickMoreCoinButton();
    void OnClickSaleListButton();
    void OnClickDoredozButton();
    void OnClickBanAdButton();
    void OnClickZuvuNoteButton();
    void OnSeveDayLoginBtnClick();
    void OnLotteryBtnClick();
    void OnSuperLotteryBtnClick();
    void OnSpecialSaleBtnClick();
    void OnClickFestival();
    void OnClickMonthly();
    void OnClickActivity();
    void OnClickShopButton();
    void OnPiggyBtnClick();
    void OnFacebookBtnClick();

    // --- harvest ---
    void OnGatherAble(bool isGather);
    void OnCreateGatherEffect(bool gather);
    // Crop keys whose coin effect starts one a frame, and those noted while the panel was not open.
    const std::vector<int32_t>& waitList() const { return _waitList; }
    const std::vector<int32_t>& fundList() const { return _fundList; }
    bool isTurnTableRotate() const { return _isTurnTableRotate; }

  private:
    void FollowStartedScreen(VPanel* panel, EPanelState state);
    // The two shop clicks: guarded, the shop with this panel, counted, with their design event.
    void OpenShopClick(const char* designEvent);
    // Queues a click's entry; the click sound only when it was added.
    bool AddClick(int32_t index, std::function<void()> action);
    // A guarded click does nothing while any entry waits.
    static bool Guarded() { return IsCachePanelListHasData(); }
    void OnItemChange(EItem key, int32_t old, int32_t now);
    void OnCurrentCountDownSaleListChange(const SaleCountDownStructList& list);
    void ShowIfHidden(engine::SceneObject* object, bool shown);
    // One slide of a group's anchored position, after the common delay, noted in list.
    engine::TweenPtr Slide(std::vector<engine::TweenPtr>& list, engine::RectTransform* rect, bool alongX,
                           float to, float seconds);
    void SlideIn();
    void SlideOut();
    void KillSlides(std::vector<engine::TweenPtr>& list);
    void RebuildLayouts(std::initializer_list<engine::RectTransform*> rects);
    void AddGatherEffect(int32_t cropKey);
    void WireButtons();
    void GoToEventLevels(int32_t ladder);
    // The update's steps 3 to 12; false ends the frame's update early.
    bool PollHarvestEffect();
    void PollFeatureIcons(int32_t frame);

    engine::Handle<HomeView> _view;
    bool _showDoredozEffect = false;
    engine::Handle<engine::RectTransform> _currentHarvestEffect;
    bool _isTurnTableRotate = false;
    std::vector<engine::TweenPtr> _inTweens;
    std::vector<engine::TweenPtr> _outTweens;
    std::vector<int32_t> _waitList;
    // The piggy bank's icon while the bank is unlocked.
    std::shared_ptr<VLogic> _piggyItem;
    void ShowPiggyItem(bool shown);
    std::vector<int32_t> _fundList;
    // The harvest coins still flying, destroyed when the panel closes.
    std::vector<std::shared_ptr<MGatherCoinComponent>> _gatherEffects;
    engine::TweenPtr _rebuildLater;
    // The screen the queue's started head opened, compared only; cleared by each opening.
    const VPanel* _startedScreen = nullptr;
    // On the archive's items, the panel states and the harvest, from the build to teardown.
    std::vector<engine::Subscription> _lifeSubscriptions;
    // On the harvest and the running offers while open.
    std::vector<engine::Subscription> _openSubscriptions;
};

}  // namespace Lurix
