// The home screen: its life cycle, clicks, polling of the feature icons, slides and harvest.
#include "game/home/panels/MHomePanel.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/device/Analytics.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIFitTool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MGuideDesign.h"
#include "game/base/MLevelModule.h"
#include "game/base/MNotificationModule.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/events/MActivityModule.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/farmnote/panels/MZuvuNotePanel.h"
#include "game/home/MCrop.h"
#include "game/home/MCropModule.h"
#include "game/home/MHomeScene.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/HomeView.h"
#include "game/home/panels/MDoredozPanel.h"
#include "game/home/panels/MGatherCoinComponent.h"
#include "game/home/panels/MProductUnlockedPanel.h"
#include "game/home/panels/MSceneTipsPanel.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/levels/panels/MGameBgPanel.h"
#include "game/levels/panels/MGameEntryPanel.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/MPiggyModule.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/panels/MBanAdPanel.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/monetisation/panels/MPiggyBankPanel.h"
#include "game/monetisation/panels/MPiggyItem.h"
#include "game/monetisation/panels/MSalePanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/monetisation/panels/MSpecialSalePanel.h"
#include "game/rewards/MLevelRewardModule.h"
#include "game/rewards/MLotteryModule.h"
#include "game/rewards/MSevenDayLoginModule.h"
#include "game/rewards/MSuperLotteryModule.h"
#include "game/rewards/panels/MLotteryPanel.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "game/rewards/panels/MSuperLotteryPanel.h"
#include "game/shell/panels/MExitPanel.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/MSettingPanel.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Drives the home screen. DoStart wires the buttons and the subscriptions that last as long as the
// panel; Open fills the view from the archive and the feature modules, adds the subscriptions that
// last until Close, and slides the bars in. Many clicks enter the pop-up queue, which DoUpdate
// drains. A harvest passes from OnCreateGatherEffect through the fund list and the wait list to
// flying coins, started one per frame in DoUpdate, which also polls the feature icons. The
// MHomeScreen functions give other features access to home types without their headers.
ENGINE_TYPE_DEFINE(MHomePanel, "Lurix.MHomePanel")

// --- the home folder's names, as the other features reach them ---

const engine::TypeInfo& MHomeScreen::PanelType() {
    return MHomePanel::StaticType();
}

const engine::TypeInfo& MHomeScreen::TaskPanelType() {
    return MTaskPanel::StaticType();
}

const engine::TypeInfo& MHomeScreen::ProductUnlockedPanelType() {
    return MProductUnlockedPanel::StaticType();
}

const engine::TypeInfo& MHomeScreen::SceneTipsPanelType() {
    return MSceneTipsPanel::StaticType();
}

bool MHomeScreen::PopUpsWaiting() {
    return MHomePanel::IsCachePanelListHasData();
}

void MHomeScreen::WakePopUps() {
    MHomePanel::checkPanelOpen = true;
}

bool MHomeScreen::ScreenInPlaceOfHome() {
    return MHomePanel::ScreenInPlaceOfHome();
}

std::span<const engine::TypeInfo* const> MHomeScreen::ScreensInPlaceOfHome() {
    // Built at the first call and kept from then on, so the returned span stays valid.
    // ScreenInPlaceOfHome walks this list; a new panel that takes the home screen's place has to
    // be added here, with the array size raised to match.
    static const std::array<const engine::TypeInfo*, 7> types = {
        &MSettingPanel::StaticType(),  &MShopPanel::StaticType(),      &MTaskPanel::StaticType(),
        &MDoredozPanel::StaticType(),  &MGameEntryPanel::StaticType(), &MSalePanel::StaticType(),
        &MPiggyBankPanel::StaticType()};
    return types;
}

bool MHomeScreen::IsFarmScene(const VScene* scene) {
    // Also false for a null scene, as a dynamic_cast of null gives null.
    return dynamic_cast<const MHomeScene*>(scene) != nullptr;
}

engine::Camera* MHomeScreen::FarmCamera() {
    auto* farm = MScene::Current<MHomeScene>();
    // Null while the current scene isn't a farm, so callers have to test the result.
    return farm ? farm->camera() : nullptr;
}

void MHomeScreen::FocusFarm(VScene* scene) {
    if (auto* farm = dynamic_cast<MHomeScene*>(scene)) farm->DoFocus();
}

void MHomeScreen::FarmGuideDesignEvent() {
    if (auto* farm = MScene::Current<MHomeScene>()) farm->GuideDesignEvent();
}

namespace {

constexpr float kSlideDelay = 0.2f;
constexpr float kSlideSeconds = 0.5f;
constexpr float kTopRightOutSeconds = 0.25f;
const engine::Vector2 kCoinRectSize{240, 66.5f};

// Pads to two digits without cutting longer numbers: 7 gives 07, while 125 stays 125.
std::string TwoDigits(int32_t n) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

using PanelTools::Archive;
using PanelTools::Show;

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

bool IsActiveInHierarchy(engine::Component* widget) {
    return widget && widget->sceneObject() && widget->sceneObject()->activeInHierarchy();
}

// The segments that see the no-ads shop button.
bool IsAdSegment() {
    // Without the segment module the answer is false. DoStart uses the answer to show the shop
    // layout and Open to give its button the no-ads sprites, so both have to ask the same
    // question.
    const auto segment = V::Module<MSegmengtModule>();
    if (!segment) return false;
    switch (static_cast<int32_t>(segment->segmengt())) {
        case 1002:
        case 1004:
        case 1005:
        case 1006:
        case 1007:
            return true;
        default:
            return false;
    }
}

template <class T>
void OpenPanel(VArgs args = {}) {
    // Opens with direct set to false; without the UI module nothing happens.
    if (const auto ui = V::UIModule()) ui->OpenPanel<T>(false, nullptr, std::move(args));
}

}  // namespace

// --- texts ---

std::string MHomePanel::LevelText(int32_t level) {
    return "<font=\"english\" material=\"english-white\">" + std::to_string(level) + "</font>";
}

// Minutes aren't carried over into hours: 3725 s gives 62:05. A negative time, as between ripening
// and its announcement, counts as 0. The tags choose the font and its material.
std::string MHomePanel::HarvestText(int32_t seconds, bool tagged) {
    seconds = std::max(seconds, 0);
    const std::string time = TwoDigits(seconds / 60) + ":" + TwoDigits(seconds % 60);
    return tagged ? "<font=\"english\" material=\"english-white\">" + time + "</font>" : time;
}

// Splits into hours, minutes and seconds: 3725 s gives 1 hour and leaves 125, which is 2 minutes
// and 5 seconds, so 01:02:05. Days stay within the hours: 90000 s reads 25:00:00.
std::string MHomePanel::CountDownText(int32_t seconds) {
    seconds = std::max(seconds, 0);
    return "<font=\"english\">" + TwoDigits(seconds / 3600) + ":" + TwoDigits(seconds % 3600 / 60) + ":" +
           TwoDigits(seconds % 60) + "</font>";
}

// The number stands between two looked-up texts, so a translation can put its words on either
// side.
std::string MHomePanel::DaysLeftText(int32_t days) {
    return VTools::GetLanguageText(kDaysLeftBeforeText) + " <font=\"english\"><size=21>" +
           std::to_string(days) + "</size></font> " + VTools::GetLanguageText(kDaysLeftAfterText);
}

// --- set-up ---

void MHomePanel::DoStart() {
    MPanel::DoStart();
    HomeView* built = GetView<HomeView>();
    // A start with a newly built view wires that view. With the same view it has to stop here, or
    // the click handlers would be added twice and one tap would run them twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    WireButtons();
    Show(_view->fb_icon_button.get(), false);
    Show(_view->shop_layout_rect.get(), IsAdSegment());
    // Press feedback.
    for (engine::Button* button :
         {_view->play_button.get(), _view->doredoz_button.get(), _view->seven_login_icon_button.get(),
          _view->lottery_icon_button.get(), _view->super_lottery_icon_button.get(),
          _view->special_sale_icon_button.get(), _view->shop_button.get(), _view->coin_bg_button.get(),
          _view->christmas_gift_icon_button.get(), _view->festival_icon_button.get(),
          _view->sale_list_icon_button.get()}) {
        if (button) VEventTriggerListener::AddPressScale(button->sceneObject(), 0.9f);
    }
    // One set for the panel, whichever view it has built.
    _lifeSubscriptions.clear();
    if (const auto archive = Archive()) {
        _lifeSubscriptions.emplace_back(
            archive, archive->onItemChange,
            engine::Event<EItem, int32_t, int32_t>::Handler::Bind(this, &MHomePanel::OnItemChange));
        // Offers whose time is up leave the running list.
        SaleCountDownStructList running = archive->CurrentCountDownSaleList();
        // Read once, so the whole list is judged against the same moment. The pruned copy is then
        // written back; Open shows the sale icon only if this list has entries.
        const engine::DateTime now = archive->currentLocalDT();
        std::erase_if(running.list, [now](const SaleCountDownStruct& sale) {
            return MSaleModule::Closed(sale.closeTimeTicks, now);
        });
        archive->setCurrentCountDownSaleList(running);
    }
    if (const auto ui = V::UIModule()) {
        _lifeSubscriptions.emplace_back(
            ui, ui->onPanelStateChange,
            engine::Event<VPanel*, EPanelState>::Handler::Bind(this, &MHomePanel::OnPanelStateChange));
    }
    SetText(_view->unenable_doredoz_text, VTools::GetLanguageText(kHarvestWaitText));
    // This one belongs to the panel's life and not to an opening: a harvest can be taken in the
    // harvest dialog while the home screen is closed, and its coins must still be noted for the
    // next opening.
    if (const auto crops = V::Module<MCropModule>()) {
        _lifeSubscriptions.emplace_back(
            crops, crops->onGatherAble,
            engine::Event<bool>::Handler::Bind(this, &MHomePanel::OnCreateGatherEffect));
    }
}

void MHomePanel::WireButtons() {
    using Click = engine::Event<>::Handler;
    // An empty handle is passed over, so a layout without one of these buttons still starts.
    const auto bind = [this](const engine::Handle<engine::Button>& button, void (MHomePanel::*method)()) {
        if (button) button->onClick += Click::Bind(this, method);
    };
    bind(_view->play_button, &MHomePanel::OnClickPlayButton);
    bind(_view->menu_button, &MHomePanel::OnClickTaskButton);
    bind(_view->setting_button, &MHomePanel::OnClickSettingButton);
    bind(_view->coin_bg_button, &MHomePanel::OnClickMoreCoinButton);
    bind(_view->sale_list_icon_button, &MHomePanel::OnClickSaleListButton);
    bind(_view->doredoz_button, &MHomePanel::OnClickDoredozButton);
    bind(_view->shop_button, &MHomePanel::OnClickBanAdButton);
    bind(_view->zuvu_note_icon_button, &MHomePanel::OnClickZuvuNoteButton);
    bind(_view->seven_login_icon_button, &MHomePanel::OnSeveDayLoginBtnClick);
    bind(_view->lottery_icon_button, &MHomePanel::OnLotteryBtnClick);
    bind(_view->super_lottery_icon_button, &MHomePanel::OnSuperLotteryBtnClick);
    bind(_view->special_sale_icon_button, &MHomePanel::OnSpecialSaleBtnClick);
    bind(_view->festival_icon_button, &MHomePanel::OnClickFestival);
    bind(_view->monthly_icon_button, &MHomePanel::OnClickMonthly);
    bind(_view->christmas_gift_icon_button, &MHomePanel::OnClickActivity);
}

void MHomePanel::DoDestroy() {
    // The panel goes only with its entry: what the queue holds was made for this game.
    ClearCachePanels();
    // The subscriptions, the slides and the delayed rebuild all call back into this panel, so they
    // are ended before the base class takes it down.
    _lifeSubscriptions.clear();
    _openSubscriptions.clear();
    ShowPiggyItem(false);
    KillSlides(_inTweens);
    KillSlides(_outTweens);
    if (_rebuildLater) _rebuildLater->Kill();
    MPanel::DoDestroy();
}

// --- opening and closing ---

std::vector<std::string> MHomePanel::PreLoadComponents(const VArgs& args) {
    // Extends the base's list. The harvest coin, for one, is built in the middle of an update by
    // AddGatherEffect, so its template is asked for here beforehand.
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    for (const char* name : {"gather_coin_component", "scene_tips_component", "sale_item",
                             "facebook_award_item", "piggy_item", "seven_login_icon_item"}) {
        list.push_back(MUIModule::GetUIAssetShortPath(name, EUIAsset::Component));
    }
    return list;
}

// Reads the values afresh at each opening, as levels, items and offers may have changed while the
// panel was closed. Without a view or an archive only the base opening and the two resets below
// take place.
void MHomePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    checkPanelOpen = true;
    _startedScreen = nullptr;
    const auto archive = Archive();
    if (!_view || !archive) return;
    HomeView& v = *_view;
    SetText(v.star_number_text, std::to_string(archive->GetItemNum(EItem::STAR)));
    if (v.coin_rect) v.coin_rect->setSizeDelta(kCoinRectSize);
    SetText(v.coin_text, MTools::CoinTextConversion(archive->GetItemNum(EItem::GOLD)));

    const auto levels = V::Module<MLevelModule>();
    // In the expert levels the button shows the expert level and the reward tip is off; otherwise
    // it shows the next level, with the tip if the reward module reports one.
    if (levels && levels->e_level == ELevel::ExpertLevels) {
        Show(v.last_level_tip_image.get(), false);
        SetText(v.play_text, LevelText(archive->expertHomeLevel()));
    } else {
        const auto reward = V::Module<MLevelRewardModule>();
        Show(v.last_level_tip_image.get(), reward && reward->IsGetRewardLevel());
        SetText(v.play_text, LevelText(archive->nextLevel()));
    }
    // A waiting task and one in progress both light the mark. DoUpdate repeats this test on every
    // 30th frame.
    const auto tasks = V::Module<MTaskModule>();
    Show(v.menu_warn_image.get(),
         tasks && (!tasks->waitDoTaskKeys().empty() || !tasks->doingTaskKeys().empty()));

    const auto crops = V::Module<MCropModule>();
    const bool farmOpened = archive->cropData.opened;
    Show(v.doredoz_layout_rect.get(), farmOpened);
    // Sets the harvest button for the present state; the subscription below brings the later
    // changes. It is skipped while the farm isn't opened, because OnGatherAble shows the harvest
    // layout and would undo the line above.
    if (farmOpened && crops) OnGatherAble(crops->gatherAble());
    // Off before on: an opening over an opening keeps one handler per event.
    _openSubscriptions.clear();
    if (crops)
        _openSubscriptions.emplace_back(crops, crops->onGatherAble,
                                        engine::Event<bool>::Handler::Bind(this, &MHomePanel::OnGatherAble));

    Show(v.sale_list_layout_rect.get(), !archive->CurrentCountDownSaleList().list.empty());
    const auto sales = V::Module<MSaleModule>();
    // The mark stays until the sale icon has been clicked; without the sale module it is shown as
    // well.
    Show(v.sale_list_warn_image.get(), !(sales && sales->isSaleIconClicked));
    _openSubscriptions.emplace_back(archive, archive->OnCurrentCountDownSaleListChange,
                                    engine::Event<const SaleCountDownStructList&>::Handler::Bind(
                                        this, &MHomePanel::OnCurrentCountDownSaleListChange));

    SetFacebookIconActive();
    const auto piggy = V::Module<MPiggyModule>();
    ShowPiggyItem(piggy && piggy->PiggyIsOpen());

    // Shown here when open; the update keeps them in step (the seven-day group is not polled).
    const auto showWhen = [](engine::Component* widget, bool open) {
        if (open) Show(widget, true);
    };
    const auto seven = V::Module<MSevenDayLoginModule>();
    const auto lottery = V::Module<MLotteryModule>();
    const auto super = V::Module<MSuperLotteryModule>();
    const auto festival = V::Module<MFestivalModule>();
    const auto monthly = V::Module<MMonthlyModule>();
    const auto note = V::Module<MZuvuNoteModule>();
    const auto activity = V::Module<MActivityModule>();
    showWhen(v.seven_login_layout_rect.get(), seven && seven->SevenDayLoginIsOpen());
    showWhen(v.lottery_icon_rect.get(), lottery && lottery->LotteryIsOpen());
    showWhen(v.super_lottery_icon_rect.get(), super && super->LotteryIsOpen());
    showWhen(v.festival_icon_rect.get(), festival && festival->festivalIsOpen());
    showWhen(v.monthly_icon_rect.get(), monthly && monthly->monthlyIsOpen());
    showWhen(v.zuvu_note_icon_rect.get(), note && note->zuvuNoteIsOpen());
    showWhen(v.christmas_gift_icon_rect.get(), activity && activity->activityIsOpen());

    // Borrows the lottery branch of the change handler, which sets the mark, the count and whether
    // the table turns. That branch doesn't read the old value, so 0 will do.
    OnItemChange(EItem::LOTTERY, 0, archive->GetItemNum(EItem::LOTTERY));
    if (lottery) SetText(v.lottery_time_text, DaysLeftText(lottery->LastDay()));
    if (super) SetText(v.super_lottery_time_text, DaysLeftText(super->LastDay()));
    if (festival) SetText(v.festival_time_text, DaysLeftText(festival->LastDay()));
    if (monthly) SetText(v.monthly_time_text, DaysLeftText(monthly->LastDay()));
    if (activity) SetText(v.christmas_gift_time_text, DaysLeftText(activity->LastDay()));
    if (note) {
        // Whole days only: 200000 s divided by 86400 gives 2, shown as 02. With less than a day
        // left the label isn't touched here, and PollFeatureIcons writes the clock.
        const int32_t days = note->RemainingTime() / 86400;
        if (days > 0) SetText(v.zuvu_note_time_text, TwoDigits(days));
    }

    const auto sprite = [this](const char* name) -> engine::UiSpritePtr {
        engine::Sprite* found = GetSprite(name);
        return found ? found->uiSprite() : nullptr;
    };
    if (IsAdSegment()) {
        if (v.shop_button) v.shop_button->setPressedSprite(sprite("btn_no_ad_press"));
        if (v.shop_image) v.shop_image->setSprite(sprite("btn_no_ad"));
    }
    if (archive->isLevelAllComplete()) {
        if (v.play_button) v.play_button->setPressedSprite(sprite("btn_play_orange_press"));
        if (v.play_image) v.play_image->setSprite(sprite("btn_play_orange"));
    }
    Show(v.setting_mark_image.get(), archive->isGetNewCardBack());

    CheckFirstAndGameToHome();

    // Two sources light this mark: the note module, for a finished mission or a waiting reward,
    // and the archive's new-task flag, which counts even without the module.
    Show(v.zuvu_note_mark_image.get(),
         (note && (note->IsMissionComplete() || note->IsRewardAvailable())) || archive->isZuvuNoteNewTask());
    // Done after the texts and icons above are set, since a rebuild measures what the rects hold
    // at that moment.
    RebuildLayouts({v.coin_rect.get(), v.left_layout_rect.get(), v.coin_bg_rect.get(),
                    v.star_number_rect.get(), v.star_bg_rect.get(), v.bottom_layout_rect.get(),
                    v.lottery_black_frame_rect.get(), v.super_lottery_black_frame_rect.get()});
    SlideIn();

    // A save bound to a social account reports the binding once.
    if (!archive->bind_platform_name.empty() && !archive->bind_platform_id.empty()) {
        std::vector<std::string> sent = archive->everSendAdjustToken();
        if (std::find(sent.begin(), sent.end(), kBindAccountToken) == sent.end()) {
            // The token joins the archive's list right after sending; that entry is what keeps the
            // next opening from sending it again.
            MTools::SendAdjustEvent(kBindAccountToken);
            sent.emplace_back(kBindAccountToken);
            archive->setEverSendAdjustToken(sent);
        }
    }
    // The rebuild of an earlier opening may still be waiting; the new one takes its place.
    if (_rebuildLater) _rebuildLater->Kill();
    std::weak_ptr<VLogic> alive = weak_from_this();
    // The slides end after 0.7 s, a 0.2 s delay and 0.5 s of movement, so at 2 s the left column
    // is laid out again with its bar at rest.
    _rebuildLater = engine::Tweens::DelayedCall(
        2.0f,
        [this, alive] {
            if (alive.expired() || isDestroyed() || !_view) return;
            RebuildLayouts({_view->left_layout_rect.get()});
        },
        true);

    // The attribution's user keys would go to the statistics sender, which sends nothing here.
    const auto segment = V::Module<MSegmengtModule>();
    if (!archive->adjustAttributionCampaign().empty() && segment) segment->SendFirebaseProperty();
    if (segment) segment->FireBaseUserProperty();
}

void MHomePanel::Opened() {
    // Harvests noted while the panel was closed wait in the fund list until the opening has
    // finished; from here on DoUpdate turns them into coins.
    MPanel::Opened();
    // Moved, not copied: a harvest while open would otherwise replay these effects.
    _waitList.insert(_waitList.end(), _fundList.begin(), _fundList.end());
    _fundList.clear();
}

// Removes the present item whatever the argument says, so a call with true replaces it and can't
// leave two. The item leaves the driven list before it is destroyed, so that the list isn't left
// holding a destroyed one.
void MHomePanel::ShowPiggyItem(bool shown) {
    if (_piggyItem) {
        RemoveFromDirveList({_piggyItem}, false, true);
        if (!_piggyItem->isDestroyed()) _piggyItem->DoDestroy();
        _piggyItem = nullptr;
    }
    if (!shown || !_view || !_view->left_layout_rect) return;
    _piggyItem = std::make_shared<MPiggyItem>(_view->left_layout_rect->sceneObject(), engine::Vector2(0, 0));
    AddToDirveList(_piggyItem);
}

void MHomePanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    ShowPiggyItem(false);
    _waitList.clear();
    _fundList.clear();
    // A coin that has landed has destroyed itself but may still be listed here, hence the test;
    // the coins still flying are ended with the panel.
    for (const auto& effect : _gatherEffects) {
        if (!effect->isDestroyed()) effect->DoDestroy();
    }
    _gatherEffects.clear();
    // Only the set made by Open goes. The life-long set stays, so item changes and harvests are
    // still noticed while the panel is closed.
    _openSubscriptions.clear();
    SlideOut();
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

void MHomePanel::Closed() {
    MPanel::Closed();
}

void MHomePanel::OnKeydownBackspace() {
    OpenPanel<MExitPanel>();
    CheckHomeIntestitialAd();
}

// --- the interstitial ---

void MHomePanel::CheckHomeIntestitialAd() {
    const auto ads = V::Module<MIntestitialAdModule>();
    const auto ui = V::UIModule();
    if (!ads || !ui || !ads->_isAdOpen) return;
    const auto home = ui->GetPanel<MHomePanel>();
    // The trigger is asked last, so it isn't consulted while the home panel is missing or closed.
    if (!home || !home->isOpened() || !ads->CheckIntestitialIsTriggle(EIntestitial::HomeHoldOn)) return;
    ui->OpenPanel<MLoadAdPanel>(
        false, nullptr,
        VArgs{ads->GetIntestitialKey(EIntestitial::HomeHoldOn), 0, std::function<void()>(), 0, 1});
}

void MHomePanel::SetFacebookIconActive() {
    const auto archive = Archive();
    if (_view && archive) Show(_view->fb_icon_layout_rect.get(), !archive->HaveObtainFBAward());
}

void MHomePanel::ChangeShopIconToNormal() {
    if (_view) Show(_view->shop_button.get(), false);
}

// True as soon as one of the listed panels exists and is open; a panel that was created and closed
// again doesn't count. Without the UI module the answer is false.
bool MHomePanel::ScreenInPlaceOfHome() {
    const auto ui = V::UIModule();
    if (!ui) return false;
    for (const engine::TypeInfo* type : ScreensInPlaceOfHome()) {
        const auto panel = ui->GetPanel(*type);
        if (panel && panel->isOpened()) return true;
    }
    return false;
}

// --- clicks ---

bool MHomePanel::AddClick(int32_t index, std::function<void()> action) {
    // The sound depends on the queue taking the entry, so a refused tap stays silent and has no
    // effect. From here the action belongs to the queue: callers can't count on it having run when
    // this returns, and whatever it captures has to last until it does.
    if (!AddCachePanel(CachePanel(index, std::move(action)), false, false)) return false;
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    return true;
}

void MHomePanel::OnClickPlayButton() {
    AddClick(kClickIndex, [this] {
        // The level mode is judged before the entry panel opens, so the panel finds it already
        // decided.
        if (const auto levels = RequiredModule<MLevelModule>()) levels->JudgeLevelMode();
        OpenPanel<MGameEntryPanel>();
        const auto archive = Archive();
        auto* const design = MGuideDesign::Current();
        if (archive && design) {
            // The level about to be played picks the event: next level 2 sends 23, next level 3
            // sends 41, and other levels send nothing.
            if (archive->nextLevel() == 2) design->NewDesign(23);
            if (archive->nextLevel() == 3) design->NewDesign(41);
        }
        CheckHomeIntestitialAd();
    });
}

void MHomePanel::OnClickTaskButton() {
    AddClick(kClickIndex, [this] {
        OpenPanel<MTaskPanel>();
        CheckHomeIntestitialAd();
    });
}

void MHomePanel::OnClickSettingButton() {
    // The guard is tested before the queue, so a guarded tap leaves no entry behind that would run
    // later.
    if (Guarded()) return;
    AddClick(kClickIndex, [this] {
        OpenPanel<MSettingPanel>({true});
        CheckHomeIntestitialAd();
    });
}

// Shared by the coin and the shop button, which differ only in the event they report. The action
// keeps the pointer and not a copy of the text, so the name must outlive the queue entry; both
// callers pass string literals.
void MHomePanel::OpenShopClick(const char* designEvent) {
    if (Guarded()) return;
    AddClick(kClickIndex, [this, designEvent] {
        OpenPanel<MShopPanel>({static_cast<VPanel*>(this)});
        // Counted inside the action, so a tap that the queue refuses doesn't raise the number.
        if (const auto archive = Archive())
            archive->setEntryShopInitiative(archive->EntryShopInitiative() + 1);
        engine::Analytics::DesignEvent(designEvent);
        CheckHomeIntestitialAd();
    });
}

void MHomePanel::OnClickMoreCoinButton() {
    OpenShopClick("shop:shop_add_click");
}

void MHomePanel::OnClickSaleListButton() {
    AddClick(kClickIndex, [] {
        if (const auto sales = V::Module<MSaleModule>())
            sales->OpenSalePanel(nullptr, ESalePanelOpenType::AutoPopUp, true);
        if (const auto archive = Archive()) archive->setOpenSaleInitiative(archive->OpenSaleInitiative() + 1);
    });
}

void MHomePanel::OnClickDoredozButton() {
    if (Guarded()) return;
    AddClick(kClickIndex, [this] {
        OpenPanel<MDoredozPanel>();
        CheckHomeIntestitialAd();
    });
}

void MHomePanel::OnClickBanAdButton() {
    if (Guarded()) return;
    AddClick(kClickIndex, [this] {
        OpenPanel<MBanAdPanel>({static_cast<VPanel*>(this)});
        engine::Analytics::DesignEvent("shop:shop_removeads_click");
        CheckHomeIntestitialAd();
    });
}

void MHomePanel::OnClickZuvuNoteButton() {
    if (Guarded()) return;
    AddClick(kClickIndex, [this] {
        OpenPanel<MZuvuNotePanel>();
        CheckHomeIntestitialAd();
    });
}

void MHomePanel::OnSeveDayLoginBtnClick() {
    if (Guarded()) return;
    AddClick(kClickIndex, [this] {
        CheckHomeIntestitialAd();
        OpenPanel<MSevenDayLoginPanel>();
    });
}

void MHomePanel::OnLotteryBtnClick() {
    if (Guarded()) return;
    AddClick(kClickIndex, [this] {
        CheckHomeIntestitialAd();
        OpenPanel<MLotteryPanel>();
        engine::Analytics::DesignEvent("Operation_Event:WildCarnival_Lottery:Icon_Clicked");
    });
}

void MHomePanel::OnSuperLotteryBtnClick() {
    if (Guarded()) return;
    AddClick(kClickIndex, [] {
        OpenPanel<MSuperLotteryPanel>();
        // Unlike the plain lottery, this one takes the home screen away. The panel is looked up by
        // type, so the action needs no pointer to it.
        if (const auto ui = V::UIModule()) ui->ClosePanel<MHomePanel>();
    });
}

void MHomePanel::OnSpecialSaleBtnClick() {
    const auto archive = Archive();
    if (!archive) return;
    // Without a running offer there is nothing to show; its row is what the panel needs.
    const SaleCountDownStruct running = archive->CurrentCountDownSpecialSale();
    if (MSaleModule::Closed(running.closeTimeTicks, archive->currentLocalDT()) || running.data.empty())
        return;
    // The offer is copied into the action, so the panel gets the one checked above even if the
    // archive's changes before the queue runs it. The entry uses an index of its own and doesn't
    // go through AddClick, so no click sound is played here.
    const bool added = AddCachePanel(
        CachePanel(kSpecialSaleIndex,
                   [running] {
                       OpenPanel<MSpecialSalePanel>({ESalePanelOpenType::ActiveClick, running.data,
                                                     static_cast<int64_t>(running.closeTimeTicks)});
                   }),
        false, false);
    // A refused entry neither counts as an opening nor leads to the ad check.
    if (!added) return;
    archive->setOpenSaleInitiative(archive->OpenSaleInitiative() + 1);
    CheckHomeIntestitialAd();
}

// Leaves for an event's levels without using the queue. The ladder, an ELevel value passed as a
// number, is stored in the level module first, so the panels opened afterwards already find it.
void MHomePanel::GoToEventLevels(int32_t ladder) {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    if (const auto levels = RequiredModule<MLevelModule>()) {
        levels->isGoToGame = true;
        levels->e_level = static_cast<ELevel>(ladder);
    }
    OpenPanel<MGameBgPanel>();
    OpenPanel<MLoadingPanel>();
    // Closed last and directly, after the background and the loading panel have been asked for, so
    // the home screen isn't taken away before its replacement.
    if (const auto ui = V::UIModule()) ui->ClosePanel<MHomePanel>(true);
}

void MHomePanel::OnClickFestival() {
    if (Guarded()) return;
    GoToEventLevels(static_cast<int32_t>(ELevel::FestivalLevels));
}

void MHomePanel::OnClickMonthly() {
    if (Guarded()) return;
    GoToEventLevels(static_cast<int32_t>(ELevel::MonthlyLevels));
}

void MHomePanel::OnClickActivity() {
    engine::Analytics::DesignEvent("Event_Cupids:Event_UI:Event_Tasks_Icon");
    if (const auto activity = RequiredModule<MActivityModule>())
        activity->OpenActivityLevelPanel(false, nullptr, {true});
}

void MHomePanel::OnClickShopButton() {
    OpenShopClick("shop:shop_cart_click");
}

void MHomePanel::OnPiggyBtnClick() {
    AddClick(kClickIndex, [this] {
        CheckHomeIntestitialAd();
        OpenPanel<MPiggyBankPanel>();
        if (const auto archive = Archive())
            archive->setOpenPiggyInitiative(archive->OpenPiggyInitiative() + 1);
    });
}

void MHomePanel::OnFacebookBtnClick() {
    if (Guarded()) return;
    AddClick(kClickIndex, [this] { CheckHomeIntestitialAd(); });
}

// --- item and sale-list changes ---

void MHomePanel::OnItemChange(EItem key, int32_t old, int32_t now) {
    if (!_view) return;
    HomeView& v = *_view;
    switch (key) {
        case EItem::STAR: {
            if (!v.star_number_text) return;
            std::weak_ptr<VLogic> alive = weak_from_this();
            // The number rolls for 0.25 s and the frames around it are rebuilt at the end, because
            // the text can change its width, as from 9 to 10. The panel may be gone by then, so
            // the callback tests that first.
            engine::UiTweens::TextTo(v.star_number_text.get(), std::to_string(now), 0.25f, true)
                ->OnComplete([this, alive] {
                    if (alive.expired() || isDestroyed() || !_view) return;
                    RebuildLayouts({_view->star_number_rect.get(), _view->star_bg_rect.get()});
                });
            return;
        }
        case EItem::GOLD:
            if (v.coin_rect) v.coin_rect->setSizeDelta(kCoinRectSize);
            if (v.coin_text) MTools::CoinTextRollAnim(v.coin_text.get(), old, now, 0.5f, 25);
            return;
        case EItem::LOTTERY:
            Show(v.mark_image.get(), now > 0);
            SetText(v.lottery_count_text, std::to_string(now));
            // PollFeatureIcons turns the table while this is set. When the count falls to 0 the
            // table is put upright, so it doesn't stop at a slant.
            _isTurnTableRotate = now > 0;
            if (!_isTurnTableRotate && v.turntable_img_rect)
                v.turntable_img_rect->setLocalEulerAngles({0, 0, 0});
            return;
        default:
            return;
    }
}

void MHomePanel::OnCurrentCountDownSaleListChange(const SaleCountDownStructList& list) {
    const auto ui = V::UIModule();
    const auto home = ui ? ui->GetPanel<MHomePanel>() : nullptr;
    if (!home || !home->isOpened() || !_view) return;
    // Hides the icon when the last offer has gone. A list that fills again doesn't bring it back
    // here; the next Open does.
    if (list.list.empty()) Show(_view->sale_list_layout_rect.get(), false);
}

// --- harvest ---

void MHomePanel::OnGatherAble(bool isGather) {
    // Puts the harvest button into its ripe or its growing state, from Open and from the event
    // while the panel is open. The flag is stored even without a view; DoUpdate reads it to decide
    // whether to follow the ready effect.
    _showDoredozEffect = isGather;
    if (!_view) return;
    HomeView& v = *_view;
    Show(v.effect_1_rect.get(), isGather);
    Show(v.doredoz_layout_rect.get(), true);
    if (v.heart_beat_animator) v.heart_beat_animator->SetBool("Beat", isGather);
    Show(v.count_down_image.get(), !isGather);
    if (!isGather) {
        const auto crops = V::Module<MCropModule>();
        const auto archive = Archive();
        // Written at once, since the poll in DoUpdate may be up to 30 frames away.
        if (crops && archive) {
            SetText(v.unenable_doredoz_time_text, HarvestText(crops->SecondsToGather(), true));
        }
    }
    const auto notifications = V::Module<MNotificationModule>();
    if (notifications && notifications->NotificationIsOpen()) notifications->DoredozNotification();
    RebuildLayouts({v.bottom_layout_rect.get()});
}

void MHomePanel::OnCreateGatherEffect(bool gather) {
    // The event's false comes when the harvest has been taken and growth starts again, which is
    // when coins fly; ripening brings none.
    if (gather) return;
    const auto archive = Archive();
    if (archive) {
        for (const auto& crop : archive->cropData.dynamicDataList) {
            // Keys are kept, not crop objects: the coin may start much later, and AddGatherEffect
            // looks the crop up on the farm of that moment.
            if (crop) _fundList.push_back(crop->key());
        }
    }
    // While the panel is closed the keys stay in the fund list until Opened moves them.
    if (isOpened()) {
        _waitList.insert(_waitList.end(), _fundList.begin(), _fundList.end());
        _fundList.clear();
    }
}

void MHomePanel::AddGatherEffect(int32_t cropKey) {
    // The coin flight needs the crop's object on the farm; a crop not on this farm is dropped.
    MHomeScene* farm = MScene::Current<MHomeScene>();
    if (farm == nullptr || !_view || !_view->coin_image || sceneobject() == nullptr) return;
    const auto crop = farm->GetCrop(cropKey);
    engine::Camera* eye = farm->camera();
    if (!crop || crop->sceneobject() == nullptr || eye == nullptr) return;
    // Two cameras are at work: the crop's place reaches the screen through the farm's camera, the
    // coin image's through this panel's. Screen points are the common ground, and the coin turns
    // both into its parent's space. With the cameras swapped, both ends would be misplaced.
    const engine::Vector3 start = eye->WorldToScreenPoint(crop->sceneobject()->transform()->position());
    engine::RectTransform* coin = _view->coin_image->sceneObject()->rectTransform();
    engine::Vector3 target = coin->position();
    // Lowers the target by half the image's height divided by 100: 60 high gives 0.3. The flying
    // coin in turn raises its end by half its own height.
    target.y -= coin->rect().height / 2 / 100;
    const engine::Vector2 end = engine::RectUtility::WorldToScreen(camera(), target);
    // Landed coins destroy themselves but stay listed; clearing them at each new coin keeps the
    // list from growing over many harvests.
    std::erase_if(_gatherEffects, [](const auto& effect) { return effect->isDestroyed(); });
    auto effect =
        std::make_shared<MGatherCoinComponent>(start, engine::Vector3(end.x, end.y, 0), sceneobject());
    // Launch takes a shared pointer to the coin, so it has to follow make_shared and can't be part
    // of the constructor.
    effect->Launch();
    _gatherEffects.push_back(std::move(effect));
}

// --- the update ---

void MHomePanel::DoUpdate() {
    MPanel::DoUpdate();
    // Runs before the view is tested, so queued clicks and pop-ups don't depend on it.
    MHomePopQueue::Drain();
    const int32_t frame = engine::Time::frameCount();
    // Counts in steps of 60 frames, about a second at 60 frames per second, while ads are on and
    // the first loading has closed.
    if (frame % 60 == 0) {
        const auto ads = V::Module<MIntestitialAdModule>();
        if (ads && ads->_isAdOpen && ads->isFirstLoadingClose) ++ads->_homeHoldOnSecond;
    }
    if (!_view) return;
    HomeView& v = *_view;
    // First: a harvest effect waiting below holds the rest of the update back, not the icons of
    // features that opened or ended meanwhile.
    PollFeatureIcons(frame);
    if (frame % 30 == 0) {
        // This image is shown only while the crops grow, so a ripe harvest skips the text.
        if (IsActiveInHierarchy(v.count_down_image.get())) {
            const auto crops = V::Module<MCropModule>();
            const auto archive = Archive();
            if (crops && archive) {
                SetText(v.unenable_doredoz_time_text, HarvestText(crops->SecondsToGather(), false));
            }
        }
        const auto tasks = V::Module<MTaskModule>();
        Show(v.menu_warn_image.get(),
             tasks && (!tasks->waitDoTaskKeys().empty() || !tasks->doingTaskKeys().empty()));
        // Costs the wait list this one frame; on the 29 frames between two polls the effect isn't
        // tested and coins go on starting.
        if (_showDoredozEffect && !PollHarvestEffect()) return;
    }
    // One coin per frame in the order noted, so five crops start over five frames and not at once.
    // The key leaves the list before the effect is built, so a crop that AddGatherEffect drops
    // isn't tried again.
    if (!_waitList.empty()) {
        const int32_t key = _waitList.front();
        _waitList.erase(_waitList.begin());
        AddGatherEffect(key);
    }
}

// False while the ready effect is in its first cycle. The first call has nothing remembered yet,
// so it stores the effect and answers true; later calls read the animator, where 0.4 is 40 percent
// of the first cycle and 1 or more means it has played out. An inactive effect doesn't hold
// anything back. The caller must have tested the view.
bool MHomePanel::PollHarvestEffect() {
    if (_currentHarvestEffect && IsActiveInHierarchy(_currentHarvestEffect.get())) {
        auto* animator = _currentHarvestEffect->sceneObject()->GetComponent<engine::Animator>();
        // The ready effect's first cycle plays out before anything further this frame.
        if (animator && animator->GetCurrentStateInfo(0).normalizedTime < 1) return false;
    }
    _currentHarvestEffect = _view->effect_1_rect;
    return true;
}

void MHomePanel::ShowIfHidden(engine::SceneObject* object, bool shown) {
    // Works both ways, showing and hiding, but calls SetActive only on a change, because the poll
    // runs this for each icon on every frame.
    if (object && object->activeSelf() != shown) object->SetActive(shown);
}

// Lets the feature icons follow their modules, so one that opens or ends while the panel stands
// there appears or goes without a new Open. Visibility is checked on every call, the clocks at
// steps of 30 or 60 frames. A missing module leaves its icon as it is. The view must have been
// tested by the caller.
void MHomePanel::PollFeatureIcons(int32_t frame) {
    HomeView& v = *_view;
    const auto objectOf = [](engine::Component* widget) { return widget ? widget->sceneObject() : nullptr; };
    if (const auto monthly = V::Module<MMonthlyModule>()) {
        const bool open = monthly->monthlyIsOpen();
        ShowIfHidden(objectOf(v.monthly_icon_button.get()), open);
        // With a day or more left, the day count from Open stays; below that the clock takes its
        // place and runs on at each 60th frame.
        if (open && frame % 60 == 0 && monthly->LastDay() < 1)
            SetText(v.monthly_time_text, CountDownText(monthly->CountDownMonthlyTime()));
    }
    if (const auto lottery = V::Module<MLotteryModule>()) {
        const bool open = lottery->LotteryIsOpen();
        ShowIfHidden(objectOf(v.lottery_icon_rect.get()), open);
        if (open) {
            // One degree per frame makes a full turn in 360 frames, 6 s at 60 frames per second.
            // With no lottery item left the table stands still.
            if (_isTurnTableRotate && v.turntable_img_rect) v.turntable_img_rect->Rotate({0, 0, -1});
            // With no time to count, the days text written by Open stays.
            if (frame % 30 == 0 && lottery->LastDayTime() > 0)
                SetText(v.lottery_time_text, CountDownText(lottery->LastDayTime()));
        }
    }
    if (const auto super = V::Module<MSuperLotteryModule>()) {
        const bool open = super->LotteryIsOpen();
        ShowIfHidden(objectOf(v.super_lottery_icon_rect.get()), open);
        if (open) {
            // At 1.2 degrees per frame a turn takes 300 frames. This table turns whenever the
            // feature is open, whatever the item count.
            if (v.super_table_img_rect) v.super_table_img_rect->Rotate({0, 0, -1.2f});
            if (frame % 30 == 0 && super->LastDayTime() > 0)
                SetText(v.super_lottery_time_text, CountDownText(super->LastDayTime()));
        }
    }
    if (const auto activity = V::Module<MActivityModule>()) {
        const bool open = activity->activityIsOpen();
        ShowIfHidden(objectOf(v.christmas_gift_icon_button.get()), open);
        if (open && frame % 60 == 0 && activity->LastDayTime() > 0)
            SetText(v.christmas_gift_time_text, CountDownText(activity->LastDayTime()));
    }
    if (const auto festival = V::Module<MFestivalModule>()) {
        const bool open = festival->festivalIsOpen();
        ShowIfHidden(objectOf(v.festival_icon_rect.get()), open);
        if (open && frame % 60 == 0 && festival->LastDayTime() > 0)
            SetText(v.festival_time_text, CountDownText(festival->LastDayTime()));
    }
    if (const auto note = V::Module<MZuvuNoteModule>()) {
        const bool open = note->zuvuNoteIsOpen();
        ShowIfHidden(objectOf(v.zuvu_note_icon_rect.get()), open);
        if (open && frame % 60 == 0 && note->LastDayTime() >= 1)
            SetText(v.zuvu_note_time_text, CountDownText(note->LastDayTime()));
    }
}

// --- slides and layouts ---

void MHomePanel::KillSlides(std::vector<engine::TweenPtr>& list) {
    for (const auto& tween : list) {
        if (tween) tween->Kill();
    }
    list.clear();
}

// Rebuilds in the order given and passes over null rects, so a layout may lack some of them.
void MHomePanel::RebuildLayouts(std::initializer_list<engine::RectTransform*> rects) {
    for (engine::RectTransform* rect : rects) {
        if (rect) engine::LayoutGroup::RebuildNow(rect);
    }
}

engine::TweenPtr MHomePanel::Slide(std::vector<engine::TweenPtr>& list, engine::RectTransform* rect,
                                   bool alongX, float to, float seconds) {
    // Callers have to test the result before they attach a completion to it.
    if (!rect) return nullptr;
    // A bar kept out of a notch slides to its place inside the safe area.
    if (const auto* fit = rect->sceneObject()->GetComponent<VUIFitTool>())
        to += alongX ? fit->SafeOffset().x : fit->SafeOffset().y;
    // The target already includes the safe-area offset here: with an offset of -40 in y, a target
    // of -83 becomes -123.
    engine::TweenPtr tween = alongX ? engine::Tweens::AnchorPosX(rect, to, seconds)
                                    : engine::Tweens::AnchorPosY(rect, to, seconds);
    tween->SetDelay(kSlideDelay);
    // Listed so that the opposite slide or the panel's end can kill it.
    list.push_back(tween);
    return tween;
}

// Stops a running slide out, then brings the bars to their places on the screen; SlideOut holds
// the matching places outside it, as 110 and -160 for the play button. Open has tested the view
// before this. The play button's tween carries the completion for the whole group.
void MHomePanel::SlideIn() {
    KillSlides(_outTweens);
    HomeView& v = *_view;
    Slide(_inTweens, v.bottom_layout_rect.get(), false, 110, kSlideSeconds);
    Slide(_inTweens, v.top_layout_rect.get(), false, -83, kSlideSeconds);
    Slide(_inTweens, v.left_layout_rect.get(), true, 100, kSlideSeconds);
    Slide(_inTweens, v.top_right_layout_rect.get(), false, -30, kSlideSeconds);
    Slide(_inTweens, v.sale_item_parent_rect.get(), true, -115, kSlideSeconds);
    if (const engine::TweenPtr play = Slide(_inTweens, v.play_rect.get(), false, 110, kSlideSeconds)) {
        std::weak_ptr<VLogic> alive = weak_from_this();
        play->OnComplete([this, alive] {
            if (alive.expired() || isDestroyed() || !_view) return;
            onHomePanelItemMoveOver.Invoke(true);
            // The six slides share one delay and one length, so the others end with this one and
            // the list can be emptied without killing anything.
            _inTweens.clear();
            RebuildLayouts({_view->left_layout_rect.get(), _view->top_layout_rect.get(),
                            _view->sale_item_parent_rect.get()});
        });
    }
}

// Called by Close, which may run without a view. The top right bar arrives after 0.45 s and the
// others after 0.7 s, so the play button's completion comes when the whole group is out. Without a
// play rect the listeners aren't told.
void MHomePanel::SlideOut() {
    if (!_view) return;
    KillSlides(_inTweens);
    HomeView& v = *_view;
    Slide(_outTweens, v.bottom_layout_rect.get(), false, -200, kSlideSeconds);
    Slide(_outTweens, v.top_layout_rect.get(), false, 117, kSlideSeconds);
    Slide(_outTweens, v.left_layout_rect.get(), true, -200, kSlideSeconds);
    Slide(_outTweens, v.top_right_layout_rect.get(), false, 190, kTopRightOutSeconds);
    Slide(_outTweens, v.sale_item_parent_rect.get(), true, 200, kSlideSeconds);
    if (const engine::TweenPtr play = Slide(_outTweens, v.play_rect.get(), false, -160, kSlideSeconds)) {
        std::weak_ptr<VLogic> alive = weak_from_this();
        play->OnComplete([this, alive] {
            // The view isn't needed here, unlike after the slide in, because no layout is rebuilt;
            // only the panel itself has to be alive.
            if (alive.expired() || isDestroyed()) return;
            onHomePanelItemMoveOver.Invoke(false);
            _outTweens.clear();
        });
    }
}

}  // namespace Lurix
