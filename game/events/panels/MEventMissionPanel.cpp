// The screen both mission events share.
#include "game/events/panels/MEventMissionPanel.h"

#include "game/events/panels/MEventItem.h"

#include <algorithm>
#include <cstdlib>

#include "engine/assets/AssetTypes.h"

#include "engine/anim/Tweens.h"
#include "engine/time/Time.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/RectUtility.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VLoadModule.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MPoolUIComponent.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/MNormalPopupPanel.h"

namespace Lurix {

// Runs the screen with its three tabs: the level with its Play button, the missions and the shop.
// Open resets the session and shows the level tab; the other two tabs share one scrolling list,
// which each of them clears, fills and animates in. Play checks the board, takes the entry cost,
// loads the layouts and closes the panel, and Closed then opens the play panel. DoUpdate drives
// the countdown, moves on to a new chapter and leaves once the event is over. What differs between
// the events comes from hooks such as Currency, PayForPlay and BuildShopRows.
ENGINE_TYPE_DEFINE(EventMissionPanelView, "Lurix.EventMissionPanelView")
ENGINE_TYPE_DEFINE(FestivalPanelView, "Lurix.FestivalPanelView")
ENGINE_TYPE_DEFINE(MonthlyPanelView, "Lurix.MonthlyPanelView")
ENGINE_TYPE_DEFINE(MEventMissionPanel, "Lurix.MEventMissionPanel")

namespace {

using Click = engine::Delegate<void()>;
using ItemChange = engine::Delegate<void(EItem, int32_t, int32_t)>;
using Purchase = engine::Delegate<void(const std::string&, int32_t)>;

// Where a warning dot sits on its tab when that tab is selected, and when another one is.
// StyleTabs changes the tab's size, so the dot has to move with it.
const engine::Vector2 kWarnOwnTab{-74, -69};
const engine::Vector2 kWarnOtherTab{-104, -92};
constexpr float kRowStartScale = 0.7f;

HalcyAndroidSDK& Receiver() {
    return HalcySingleton<HalcyAndroidSDK>::Instance();
}

engine::RectTransform* RectOf(engine::Component* widget) {
    // Gives null for a missing widget as well as for one without an object, so callers need a
    // single test.
    return widget && widget->sceneObject() ? widget->sceneObject()->GetComponent<engine::RectTransform>()
                                           : nullptr;
}

}  // namespace

std::string MEventMissionPanel::Two(int32_t n) {
    // Pads to at least two digits and does not cut longer numbers: 7 gives "07", 123 gives "123",
    // and a negative number gives "00".
    std::string digits = std::to_string(std::max(n, 0));
    return digits.size() < 2 ? "0" + digits : digits;
}

void MEventMissionPanel::SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    PanelTools::SetText(label, text);
}

void MEventMissionPanel::Rebuild(engine::RectTransform* rect) {
    if (rect) engine::LayoutGroup::RebuildNow(rect);
}

int32_t MEventMissionPanel::CurrencyOwned() const {
    return _archiveModule ? _archiveModule->GetItemNum(Currency()) : 0;
}

void MEventMissionPanel::ShowShopWarn() {
    if (_view) Show(_view->egg_shop_warn_image, ShopCanExchange());
}

void MEventMissionPanel::ShowShopCount() {
    if (_view) SetCurrencyText(_view->egg_shop_egg_num_label);
}

MEventMissionPanel::MEventMissionPanel(const std::string& templateName, engine::Color labelColour)
    : MPanel(templateName),
      LevelPreload({.countIncrease = false, .preloadSounds = false, .stopOnFailedLayout = true}),
      _labelColour(labelColour) {}

std::string MEventMissionPanel::CountdownText(int32_t seconds) {
    // The parts are days, hours, minutes and seconds. 93784 seconds give "01d02h03m04s", while
    // 7384 have no full day and give "02h03m04s".
    const auto parts = MTools::TimeFormatToDHMS(std::max(seconds, 0));
    const std::string hms = Two(parts[1]) + "h" + Two(parts[2]) + "m" + Two(parts[3]) + "s";
    return parts[0] <= 0 ? hms : Two(parts[0]) + "d" + hms;
}

void MEventMissionPanel::PlayClick() const {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
}

void MEventMissionPanel::DoStart() {
    MPanel::DoStart();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    EventMissionPanelView* built = GetView<EventMissionPanelView>();
    // The handlers are added with += and are not taken off again in this class, so binding the
    // same view a second time would run each of them twice per tap.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    BindButtons();
}

void MEventMissionPanel::BindButtons() {
    EventMissionPanelView& v = *_view;
    const auto bind = [this](const engine::Handle<engine::Button>& button,
                             void (MEventMissionPanel::*handler)()) {
        if (button) button->onClick += Click::Bind(this, handler);
    };
    bind(v.play_button, &MEventMissionPanel::OnClickPlay);
    bind(v.reborn_quest_button, &MEventMissionPanel::ShowLevelTab);
    bind(v.easter_note_button, &MEventMissionPanel::OnClickTask);
    bind(v.egg_shop_button, &MEventMissionPanel::OnClickEggShop);
    bind(v.eggs_help_bg_button, &MEventMissionPanel::OnClickHelpButton);
    bind(v.exit_button, &MEventMissionPanel::OnClickCloseButton);
    bind(v.egg_shop_right_top_bg_button, &MEventMissionPanel::OnClickShopButton);
    bind(v.easter_note_right_top_bg_button, &MEventMissionPanel::OnClickShopButton);
    bind(v.reborn_quest_coin_bg_button, &MEventMissionPanel::OnClickShopButton);
    // Press feedback on the tabs, the help strip and the currency boxes (not on Play or exit).
    const bool sound = SoundOnRelease();
    // Widgets that the template lacks are skipped, so an event may leave some of these buttons
    // out.
    for (const auto* button : {&v.reborn_quest_button, &v.easter_note_button, &v.egg_shop_button,
                               &v.eggs_help_bg_button, &v.egg_shop_right_top_bg_button,
                               &v.easter_note_right_top_bg_button, &v.reborn_quest_coin_bg_button}) {
        if (!*button) continue;
        auto* listener = VEventTriggerListener::Get((*button)->sceneObject());
        listener->onDown += [](engine::SceneObject* pressed) {
            if (pressed && pressed->transform())
                pressed->transform()->setLocalScale({kPressScale, kPressScale, 1});
        };
        // With sound on release the click is played here, and ShowLevelTab, OnClickTask and
        // OnClickShopButton leave out theirs; otherwise one tap would sound twice.
        listener->onUp += [this, sound](engine::SceneObject* pressed) {
            if (sound) PlayClick();
            if (pressed && pressed->transform()) pressed->transform()->setLocalScale({1, 1, 1});
        };
    }
    if (v.scroll_layout_scroll) {
        v.scroll_layout_scroll->setContent(v.content_rect.get());
        v.scroll_layout_scroll->setHorizontal(false);
    }
}

std::vector<std::string> MEventMissionPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // The row templates are loaded together with the panel, because the tabs build their rows
    // directly on a tap.
    for (const std::string& name : RowComponents())
        list.push_back(MUIModule::GetUIAssetShortPath(name, EUIAsset::Component));
    return list;
}

std::vector<std::string> MEventMissionPanel::PreLoadSpriteAtlas(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadSpriteAtlas(args);
    // The same sheet serves the tab pictures in StyleTabs and the sprites that the rows ask their
    // panel for.
    list.push_back(MUIModule::GetUIAssetShortPath(MEventItem::kAtlas, EUIAsset::Atlas));
    return list;
}

void MEventMissionPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    TakeModules();
    // RollCurrency starts from this count, so until the currency changes a roll in this session
    // runs up from zero.
    _item_old_num = 0;
    _isPlay = false;
    // True means that the end of the event has not been acted on yet; DoUpdate clears it when it
    // leaves.
    isTimeOut = true;
    if (const auto levels = RequiredModule<MLevelModule>()) levels->e_level = Ladder();
    OnOpening();
    // The level the last Play loaded is over: its layouts go back.
    ReleaseHeldLayouts();
    // Close empties the list, so a second Open without a Close in between does not subscribe
    // twice. Without an archive neither subscription is made, and the next Open tries again.
    if (_subscriptions.empty() && _archiveModule) {
        // The store bridge lives as long as the process.
        _subscriptions.emplace_back(Receiver().CallBack,
                                    Purchase::Bind(this, &MEventMissionPanel::OnPurchaseResult));
        _subscriptions.emplace_back(_archiveModule, _archiveModule->onItemChange,
                                    ItemChange::Bind(this, &MEventMissionPanel::OnArchiveItemChange));
    }
    InitEvent();
    UpdateLanguage();
    ResetPreload();
    UpdateWarns();
}

void MEventMissionPanel::InitEvent() {
    if (!_view) return;
    // ShowLevelTab sets the pages too, but it returns early without an archive; this call puts the
    // right page up in that case as well.
    ShowPages(ETab::Level);
    ShowLevelTab();
}

void MEventMissionPanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    // Dropped as the closing starts and not in Closed, so item changes and purchase results no
    // longer reach the panel while it goes away.
    _subscriptions.clear();
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

void MEventMissionPanel::Closed() {
    MPanel::Closed();
    // Only a closing that Play asked for leads on to the play panel; any other one ends here.
    if (!_isPlay) return;
    // Cleared before the next panel opens, so that a later closing does not start a game again.
    _isPlay = false;
    if (const auto ui = V::UIModule(); ui && MPanelSlots::play) ui->OpenPanel(*MPanelSlots::play, true);
}

void MEventMissionPanel::DoDestroy() {
    // Stops the delayed row entrances, which OpenAnim ties to this object.
    if (sceneobject()) engine::Tweens::Kill(sceneobject());
    // Has to come before the base class, while the panel can still take the rows off its drive
    // list.
    ClearRows();
    MPanel::DoDestroy();
}

void MEventMissionPanel::OnArchiveItemChange(EItem key, int32_t old, int32_t now) {
    OnItemChange(key, old, now);
}

void MEventMissionPanel::OnItemChange(EItem key, int32_t old, int32_t) {
    // Keeps the count from before the latest change only: after 10 to 15 and 15 to 20, a roll
    // starts at 15.
    if (key == Currency()) _item_old_num = old;
}

// --- tabs ---

void MEventMissionPanel::SetWarnAt(const engine::Handle<engine::Image>& warn, bool own) {
    if (engine::RectTransform* rect = RectOf(warn.get()))
        rect->setAnchoredPosition(own ? kWarnOwnTab : kWarnOtherTab);
}

void MEventMissionPanel::StyleTabs(ETab tab) {
    EventMissionPanelView& v = *_view;
    struct Tab {
        ETab which;
        engine::Image* image;
        engine::Text* label;
        // The width of the label while another tab is selected; the selected one is 250 wide in
        // each case.
        float otherWidth;
    } tabs[] = {{ETab::Level, v.reborn_quest_image.get(), v.reborn_quest_text_label.get(), 250},
                {ETab::Missions, v.easter_note_image.get(), v.easter_note_text_label.get(), 250},
                {ETab::Shop, v.egg_shop_image.get(), v.egg_shop_text_label.get(), 200}};
    for (const Tab& t : tabs) {
        // The selected tab is taller (170 against 140), has the larger font (60 against 50) and is
        // opaque; the others are drawn at 150/255, about 0.59.
        const bool selected = t.which == tab;
        if (t.image) {
            // The tab sprites come with the event's atlas; without it the template's stay.
            if (engine::Sprite* sprite = GetSprite(selected ? "btn_egg_1" : "btn_egg_2"))
                t.image->setSprite(sprite->uiSprite());
        }
        if (!t.label) continue;
        if (engine::RectTransform* rect = RectOf(t.label))
            rect->setSizeDelta(selected ? engine::Vector2{250, 170} : engine::Vector2{t.otherWidth, 140});
        t.label->setFontSize(selected ? 60 : 50);
        t.label->setColor(_labelColour.WithAlpha(selected ? 1.0f : 150.0f / 255.0f));
    }
}

void MEventMissionPanel::ShowPages(ETab tab) {
    if (!_view) return;
    EventMissionPanelView& v = *_view;
    // Only the pages are switched here. Missions and shop share the scroll layout, so the caller
    // has to replace the rows itself.
    _tab = tab;
    Show(v.reborn_quest_layout_rect, tab == ETab::Level);
    Show(v.easter_note_layout_rect, tab == ETab::Missions);
    Show(v.egg_shop_layout_rect, tab == ETab::Shop);
    Show(v.scroll_layout_rect, tab != ETab::Level);
    SetWarnAt(v.egg_shop_warn_image, tab == ETab::Shop);
    // The shop's dot follows its tab in both events; the missions' dot does so only where the
    // event asks for it.
    if (MovesMissionsDot()) SetWarnAt(v.easter_note_warn_image, tab == ETab::Missions);
    StyleTabs(tab);
}

void MEventMissionPanel::SetCurrencyText(const engine::Handle<engine::Text>& label) {
    if (label && _archiveModule)
        label->setText(MTools::CoinTextConversion(_archiveModule->GetItemNum(Currency())));
}

void MEventMissionPanel::ShowLevelTab() {
    if (!_view || !_archiveModule) return;
    if (!SoundOnRelease()) PlayClick();
    // Read again at each visit, as the current level may have moved on. It can be null, which
    // OnClickPlay tests for.
    _curLevelData = MTools::GetLevelRowByIndex(_archiveModule->festivalCurLevel());
    ShowPages(ETab::Level);
    ShowLevelPage();
    ClearRows();
    OnTabShown(ETab::Level);
}

void MEventMissionPanel::OnClickTask() {
    if (!_view || !_archiveModule) return;
    EventMissionPanelView& v = *_view;
    if (!SoundOnRelease()) PlayClick();
    // Cleared before UpdateWarns, so that the dots are worked out without the new-mission mark.
    _archiveModule->setIsNewTask(false);
    UpdateWarns();
    ShowPages(ETab::Missions);
    SetCurrencyText(v.easter_note_egg_num_label);
    ClearRows();
    if (MissionsAllFinished()) {
        // ShowPages has just switched the list on. With nothing left to do, the middle layout
        // takes its place, and no rows, animation or OnTabShown follow.
        Show(v.scroll_layout_rect, false);
        Show(v.easter_note_middle_rect, true);
        return;
    }
    // An earlier visit or CheckTaskIsAllComplete may have left the middle layout showing, so it is
    // put away explicitly.
    Show(v.easter_note_middle_rect, false);
    Show(v.scroll_layout_rect, true);
    BuildMissionRows();
    OpenAnim();
    OnTabShown(ETab::Missions);
    // Comes after the rows are in, since the content's size depends on them.
    Rebuild(v.content_rect.get());
}

void MEventMissionPanel::OnClickEggShop() {
    if (!_view || !_archiveModule) return;
    EventMissionPanelView& v = *_view;
    ShowPages(ETab::Shop);
    // ShowPages does not handle this layout, so it would otherwise stay visible over the shop.
    Show(v.easter_note_middle_rect, false);
    SetCurrencyText(v.egg_shop_egg_num_label);
    ClearRows();
    BuildShopRows();
    OpenAnim();
    OnTabShown(ETab::Shop);
    Rebuild(v.content_rect.get());
    Rebuild(v.eggs_help_bg_rect.get());
}

// --- rows ---

void MEventMissionPanel::ClearRows() {
    if (_rows.empty()) return;
    std::vector<std::shared_ptr<VLogic>> listed(_rows.begin(), _rows.end());
    // The rows leave the drive list first, so that the panel no longer drives a row that is being
    // destroyed.
    RemoveFromDirveList(listed, false, false);
    // Back to the component pool.
    for (const auto& row : _rows) {
        // A row that was destroyed on its own has already returned its copy, and must not do so
        // twice.
        if (row && !row->isDestroyed()) row->DoDestroy();
    }
    _rows.clear();
}

void MEventMissionPanel::AddRow(std::shared_ptr<MPoolUIComponent> row) {
    if (!row) return;
    // Each row is in two lists: the drive list updates it, _rows keeps the order for OpenAnim and
    // the clearing. The move comes second because it empties the pointer.
    AddToDirveList(row);
    _rows.push_back(std::move(row));
}

void MEventMissionPanel::OpenAnim() {
    for (size_t i = 0; i < _rows.size(); ++i) {
        MPoolUIComponent* row = _rows[i].get();
        // All rows are shrunk and made transparent before the first one starts; otherwise the
        // later ones would stand there at full size until their turn.
        if (row->transform()) row->transform()->setLocalScale({kRowStartScale, kRowStartScale, 1});
        if (auto* group =
                row->sceneobject() ? row->sceneobject()->GetComponent<engine::CanvasGroup>() : nullptr)
            group->setAlpha(0);
    }
    std::weak_ptr<VLogic> weak = weak_from_this();
    for (size_t i = 0; i < _rows.size(); ++i) {
        // Row 0 starts without delay and each further row one kRowStagger later.
        auto call = engine::Tweens::DelayedCall(static_cast<float>(i) * kRowStagger, [this, weak, i] {
            // The row is looked up by index when its turn comes, because a tab change may have
            // cleared or replaced the rows in the meantime. The weak pointer is tested before any
            // member is read.
            if (weak.expired() || isDestroyed() || i >= _rows.size()) return;
            MPoolUIComponent* row = _rows[i].get();
            if (row->isDestroyed() || !row->transform()) return;
            auto sequence = engine::Tweens::NewSequence();
            // The row grows from 0.7 to 1.03, dips to 0.97 and settles at 1, which takes 0.6
            // seconds; the fade is over after 0.4.
            for (const float scale : {1.03f, 0.97f, 1.0f})
                sequence->Append(engine::Tweens::Scale(row->transform(), scale, 0.2f));
            sequence->SetTarget(row->sceneobject());
            if (auto* group =
                    row->sceneobject() ? row->sceneobject()->GetComponent<engine::CanvasGroup>() : nullptr)
                engine::UiTweens::Fade(group, 1.0f, 0.4f)->SetTarget(row->sceneobject());
            RowEntrance(row);
        });
        // The target lets DoDestroy cancel calls that are still waiting.
        if (sceneobject()) call->SetTarget(sceneobject());
    }
}

// --- Play ---

void MEventMissionPanel::OnClickPlay() {
    PlayClick();
    // _isPlay stays set while the layouts load, so a second tap neither pays nor loads again.
    if (_isPlay || !_archiveModule || !_view) return;
    if (!_curLevelData) return;
    // A board the package cannot load is refused before anything is taken.
    if (const std::string missing = MissingLayout(*_curLevelData); !missing.empty()) {
        V::LogError("level " + std::to_string(_curLevelData->index) + " names layout " + missing +
                    ", which the package does not hold; it is not started and nothing is paid");
        return;
    }
    // When the entry is not paid, nothing below happens: no count, no loading and no closing.
    if (!PayForPlay()) return;
    // Set only after the payment, since OnPreloadFailed takes it as the sign that there is an
    // entry to give back.
    _isPlay = true;
    _archiveModule->setFestivalEntryGameNum(_archiveModule->festivalEntryGameNum() + 1);
    AfterPlayPaid();
    // A reference, so the flag is used up by this start. If the layouts are already there the
    // panel closes at once; otherwise the preload ends in OnPreloadDone or OnPreloadFailed.
    bool& loaded = IsLoadAssets();
    if (loaded) {
        loaded = false;
        CloseSelf();
    } else {
        StartPreload(_curLevelData, weak_from_this());
    }
    // Runs in both cases, so the panel may already be closing at this point.
    AfterPlayStarted();
}

void MEventMissionPanel::OnPreloadDone() {
    // _isPlay is still set here, which makes Closed open the play panel.
    CloseSelf();
}

void MEventMissionPanel::OnPreloadFailed(const std::string& path) {
    V::LogError("event level " + std::to_string(_curLevelData ? _curLevelData->index : 0) + ": layout " +
                path + " did not load; the entry is given back");
    // The refund belongs to a paid start only. Clearing the flag and the preload afterwards lets
    // the player tap Play again.
    if (_isPlay) RefundPlay();
    _isPlay = false;
    ResetPreload();
}

// --- the clock ---

void MEventMissionPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!_view || !_archiveModule || !isOpened()) return;
    // Counts frames and not time: PlayTime grows by one per second at 60 frames a second, but only
    // every two seconds at 30.
    if (engine::Time::frameCount() % 60 == 0) {
        ++PlayTime();
        OnSixtiethFrame();
    }
    if (EventIsOpen()) {
        UpdateCountdown();
        AfterCountdown();
    } else if (isTimeOut) {
        // Cleared before leaving, as this branch would otherwise run again on each frame until the
        // panel is gone.
        isTimeOut = false;
        OnClickCloseButton();
    }
}

void MEventMissionPanel::UpdateCountdown() {
    EventMissionPanelView& v = *_view;
    const int32_t total = NextMissionTime();
    // Seconds from the period's start to now, held in range (no start makes it the most there is).
    const int32_t elapsed =
        MTools::SecondsUntil(_archiveModule->currentLocalDT().ticks(), PeriodStartTicks());
    // With a period of 600 seconds and 450 gone, 150 remain: the bar stands at 25 and the label
    // reads "00h02m30s".
    int32_t remaining = total - elapsed;
    // At exactly 0 the chapter still stands; the change comes once the time has run past it.
    if (remaining < 0) {
        if (InitEventChapter()) {
            InitEvent();
            UpdateLanguage();
            // The screen now shows the new chapter, so the old numbers must not be written over
            // it; the next frame computes fresh ones.
            return;
        }
        // No new chapter was started: the countdown holds at zero, and the change is tried again
        // on the next frame.
        remaining = 0;
    }
    // The last chapter has no next one: the bar stands empty.
    if (v.time_progress_slider)
        v.time_progress_slider->setValue(
            total > 0 ? static_cast<float>(remaining) * 100.0f / static_cast<float>(total) : 0.0f);
    if (v.time_label) v.time_label->setText(CountdownText(total > 0 ? remaining : 0));
}

// --- the way out ---

void MEventMissionPanel::OnClickCloseButton() {
    PlayClick();
    // Also reached from DoUpdate when the event ends, so the play time is reported either way. It
    // must be sent before it is set back to zero.
    if (const auto stats = V::Module<MStatisticsModule>()) stats->SendFestivalPlayTimeEvent(PlayTime());
    PlayTime() = 0;
    if (const auto ads = V::Module<MIntestitialAdModule>()) ads->_homeHoldOnSecond = 0;
    if (const auto ui = V::UIModule()) ui->OpenPanel<MLoadingPanel>();
}

void MEventMissionPanel::OnClickShopButton() {
    if (!SoundOnRelease()) PlayClick();
    if (const auto ui = V::UIModule())
        ui->OpenPanel<MShopPanel>(false, nullptr,
                                  VArgs{std::static_pointer_cast<VPanel>(SharedAs<VPanel>())});
    // Counts visits the player asked for; OpenShopForPlay raises a separate counter.
    if (_archiveModule) _archiveModule->setEntryShopInitiative(_archiveModule->EntryShopInitiative() + 1);
}

void MEventMissionPanel::OpenShopForPlay() {
    // Opens the shop just as OnClickShopButton does, with this panel as its argument, but makes no
    // sound of its own.
    if (const auto ui = V::UIModule())
        ui->OpenPanel<MShopPanel>(false, nullptr,
                                  VArgs{std::static_pointer_cast<VPanel>(SharedAs<VPanel>())});
    if (_archiveModule) _archiveModule->setEntryShopPassive(_archiveModule->EntryShopPassive() + 1);
}

void MEventMissionPanel::OnClickHelpButton() {
    OpenHelp();
}

void MEventMissionPanel::OnPurchaseResult(const std::string& result, int32_t key) {
    // Only the exact text "true" counts as success, and a success needs nothing from this panel;
    // any other text is treated as a failure.
    if (result == "true") return;
    const auto ui = V::UIModule();
    // The shop above this panel shows its own box for the same failure.
    const auto shop = ui ? ui->GetPanel<MShopPanel>() : nullptr;
    // A shop that is still about to open counts as well, or the player would get two boxes for one
    // failure.
    const bool shopShows = shop && (shop->isOpened() || ui->IsPanelWillOpened(shop.get()));
    // Only the box depends on the shop; the report further down is sent in both cases.
    if (!shopShows) {
        if (const auto popup = ui ? ui->GetPanel<MNormalPopupPanel>() : nullptr) {
            popup->ShowMsg(NormalPopupParm(VTools::GetLanguageText(kFailTitleText),
                                           VTools::GetLanguageText(kFailMsgText),
                                           VTools::GetLanguageText(kFailButtonText), nullptr));
        }
    }
    // A key of no product row is not reported: there is no price to report.
    const auto products = V::SheetData<ProductSheetData>();
    const auto row = products ? products->GetRowData(key, true) : nullptr;
    if (!row) return;
    if (const auto stats = V::Module<MStatisticsModule>()) stats->SendPurchaseEvent(key, 0, row->price);
}

// --- the claim ---

bool MEventMissionPanel::ClaimPoints(const engine::Vector3& startPos, engine::Vector2& start,
                                     engine::Vector2& end) const {
    engine::Camera* cam = camera();
    engine::RectTransform* panelRect = rectTransform();
    if (!_view || !_view->easter_note_right_top_icon_rect || !panelRect) return false;
    const engine::Vector3 target = _view->easter_note_right_top_icon_rect->position();
    // Both points go from world to screen and then into the panel's own space, so that start and
    // end can be used together.
    const engine::Vector2 startScreen = engine::RectUtility::WorldToScreen(cam, startPos);
    const engine::Vector2 endScreen = engine::RectUtility::WorldToScreen(cam, target);
    // The end is converted only if the start succeeded. On false one or both outputs may be unset,
    // so the caller must not use them.
    return engine::RectUtility::ScreenToLocal(*panelRect, startScreen, cam, start) &&
           engine::RectUtility::ScreenToLocal(*panelRect, endScreen, cam, end);
}

void MEventMissionPanel::ClaimAnim(MPoolUIComponent* row) {
    if (!row || !row->recttransform()) {
        // With nothing to animate, the check that normally ends the animation is made at once.
        CheckTaskIsAllComplete();
        return;
    }
    engine::RectTransform* rect = row->recttransform();
    engine::Tweens::LocalMoveY(rect, rect->localPosition().y + 200.0f, kClaimSeconds)
        ->SetTarget(row->sceneobject());
    auto* group = row->sceneobject() ? row->sceneobject()->GetComponent<engine::CanvasGroup>() : nullptr;
    std::weak_ptr<VLogic> weak = weak_from_this();
    // Held apart from the row, whose logic may be gone by the time the fade ends.
    engine::Handle<engine::SceneObject> object(row->sceneobject());
    const auto done = [this, weak, object] {
        // The object is hidden even if the panel is gone, whereas the check needs the panel and is
        // made only while it lives.
        if (object) object->SetActive(false);
        if (!weak.expired() && !isDestroyed()) CheckTaskIsAllComplete();
    };
    if (group) {
        engine::UiTweens::Fade(group, 0.0f, kClaimSeconds)->OnComplete(done);
    } else {
        // Without a canvas group there is no fade to wait for, so a plain delay of the same length
        // runs the same ending.
        engine::Tweens::DelayedCall(kClaimSeconds, done);
    }
}

void MEventMissionPanel::CheckTaskIsAllComplete() {
    // Only ever switches the layout on; OnClickTask and OnClickEggShop switch it off.
    if (_view && MissionsAllFinished()) Show(_view->easter_note_middle_rect, true);
}

void MEventMissionPanel::RollCurrency(engine::Text* label) {
    if (!label || !_archiveModule) return;
    const int32_t now = _archiveModule->GetItemNum(Currency());
    // No change since the count was taken: nothing to roll, the count is shown as it is.
    if (now == _item_old_num) {
        label->setText(MTools::CoinTextConversion(now));
        return;
    }
    // The last argument is the size of the change, without its sign since spending rolls
    // downwards: 120 to 150 and 150 to 120 both pass 30. The roll takes half a second however
    // large the change is.
    MTools::CoinTextRollAnim(label, _item_old_num, now, 0.5f, std::abs(now - _item_old_num));
}

}  // namespace Lurix
