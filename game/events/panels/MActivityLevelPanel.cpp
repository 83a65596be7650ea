// The screen of the event ladder.
#include "game/events/panels/MActivityLevelPanel.h"

#include <algorithm>
#include <cstdio>

#include "engine/anim/Tweens.h"
#include "engine/assets/AssetTypes.h"
#include "engine/device/Analytics.h"
#include "engine/time/Time.h"
#include "engine/ui/LayoutGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VEventTriggerListener.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPanelSlots.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/SoundKey.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/base/tables/SegmentSheetData.h"
#include "game/events/MActivityModule.h"
#include "game/events/panels/ActivityViews.h"
#include "game/events/panels/MActivityHelpPanel.h"
#include "game/events/panels/MActivityLevelPage.h"
#include "game/events/panels/MItemComponent.h"
#include "game/events/tables/ChristmasSheetData.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/monetisation/panels/SaleUi.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Runs the ladder screen with its two tabs, the ladder and the gifts. DoStart binds the fixed
// buttons once per view; each Open reads the saved progress, builds the pages and subscribes to
// item changes and purchase results, and Close undoes that. The play button either claims a due
// group reward or pays for the current level and starts it, depending on _claimMode. Packs and
// free gifts share one reward display and end in InitMysteryGiftPanel, which draws the gift tab
// again. Delayed work is tied to the panel's scene object, so Close can stop it.
ENGINE_TYPE_DEFINE(MActivityLevelPanel, "Lurix.MActivityLevelPanel")

namespace {

using Click = engine::Delegate<void()>;
using ItemChange = engine::Delegate<void(EItem, int32_t, int32_t)>;
using Purchase = engine::Delegate<void(const std::string&, int32_t)>;
using Move = engine::Delegate<void(bool)>;

constexpr float kPlayPressScale = 0.75f;
// The play button rests at 0.8, not 1, so it needs its own press and release values in place of
// the shared press helper.
constexpr float kPlayReleaseScale = 0.8f;
constexpr float kTabPressScale = 0.95f;
constexpr float kTicketFlySeconds = 1.5f;
constexpr float kPlayGlowSeconds = 1.0f;
constexpr int32_t kDialogChecks = 4;
constexpr int32_t kGiftProducts[] = {51011, 51012, 51021, 51022};

HalcyAndroidSDK& Receiver() {
    return HalcySingleton<HalcyAndroidSDK>::Instance();
}

using PanelTools::Show;

template <class T>
bool Shown(const engine::Handle<T>& widget) {
    return widget && widget->sceneObject() && widget->sceneObject()->activeSelf();
}

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

void Rebuild(engine::RectTransform* rect) {
    if (rect) engine::LayoutGroup::RebuildNow(rect);
}

// A negative y means "same as x". To mirror a widget, pass y as well: (-1, 1) flips it sideways,
// while -1 alone would flip both axes.
void SetScale(engine::Transform* t, float x, float y = -1) {
    if (t) t->setLocalScale({x, y < 0 ? x : y, 1});
}

void SendResource(const std::string& type, const std::string& source, int32_t item, int32_t count) {
    if (const auto stats = V::Module<MStatisticsModule>())
        stats->SendResourceEvent(type, source, item, count, {});
}

// An unknown item gives an empty tag, not an error.
std::string GaTag(int32_t item) {
    const auto items = V::SheetData<ItemSheetData>();
    const auto row = items ? items->GetRowData(item, true) : nullptr;
    return row ? row->gaTag : std::string();
}

std::shared_ptr<ProductRowData> Product(int32_t key) {
    const auto table = V::SheetData<ProductSheetData>();
    return table ? table->GetRowData(key, true) : nullptr;
}

std::shared_ptr<ChristmasRowData> RewardRow(int32_t key) {
    const auto table = V::SheetData<ChristmasSheetData>();
    return table ? table->GetRowData(key) : nullptr;
}

}  // namespace

// Timers and end callbacks here capture a raw this; the scene object as target is what lets Close
// kill them in one call.
template <class T>
T MActivityLevelPanel::Own(T tween) {
    if (tween && sceneobject()) tween->SetTarget(sceneobject());
    return tween;
}

void MActivityLevelPanel::DoStart() {
    MPanel::DoStart();
    _archiveModule = V::ArchiveModule<MArchiveModule>();
    _activityModule = V::Module<MActivityModule>();
    _intestitialAdModule = V::Module<MIntestitialAdModule>();
    ActivityLevelPanelView* built = GetView<ActivityLevelPanelView>();
    // Binding is done once per view. Handlers are added with += and are not removed in Close, so
    // going on with the same view would make one tap run a handler twice.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    ActivityLevelPanelView& v = *_view;
    const auto bind = [this](const engine::Handle<engine::Button>& button,
                             void (MActivityLevelPanel::*handler)()) {
        if (button) button->onClick += Click::Bind(this, handler);
    };
    bind(v.close_button, &MActivityLevelPanel::OnClickCloseButton);
    bind(v.help_button, &MActivityLevelPanel::OnClickHelpButton);
    bind(v.task_tab_button, &MActivityLevelPanel::OnClickTaskButton);
    bind(v.gift_tab_button, &MActivityLevelPanel::OnClickMysteryGiftButton);
    bind(v.max_reward_button, &MActivityLevelPanel::MaxRewardBtn);
    bind(v.welcome_continue_button, &MActivityLevelPanel::OnClickWelcomeContinue);
    bind(v.gift_next_button, &MActivityLevelPanel::ScrollToNextPage);
    bind(v.gift_pre_button, &MActivityLevelPanel::ScrollToPrePage);
    bind(v.play_button, &MActivityLevelPanel::OnClickPlayButton);
    if (v.play_button) {
        auto* listener = VEventTriggerListener::Get(v.play_button->sceneObject());
        // The two listeners hold a handle to the button and not the panel, and test it before
        // scaling.
        engine::Handle<engine::SceneObject> play(v.play_button->sceneObject());
        listener->onDown += [play](engine::SceneObject*) {
            if (play) SetScale(play->transform(), kPlayPressScale);
        };
        listener->onUp += [play](engine::SceneObject*) {
            if (play) SetScale(play->transform(), kPlayReleaseScale);
        };
    }
    for (const auto* button : {&v.task_tab_button, &v.gift_tab_button, &v.max_reward_button,
                               &v.gift_pre_button, &v.gift_next_button}) {
        if (*button) VEventTriggerListener::AddPressScale((*button)->sceneObject(), kTabPressScale);
    }
    if (v.level_scroll) {
        v.level_scroll->setContent(v.level_content_rect.get());
        v.level_scroll->setVertical(false);
    }
}

// PageTemplate is virtual, so the list names the page template of the skin in use, along with the
// ticket effect and the reward cell.
std::vector<std::string> MActivityLevelPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    for (const std::string& name :
         {std::string("effect_fly_ticket"), PageTemplate(), std::string(MItemComponent::kTemplateName)})
        list.push_back(MUIModule::GetUIAssetShortPath(name, EUIAsset::Component));
    return list;
}

void MActivityLevelPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (const auto ui = V::UIModule()) ui->ClosePanel(MHomeScreen::PanelType());
    _isTask = true;
    // The first argument picks the tab: true for the ladder, false for the gifts. Without
    // arguments, or with another type in front, the ladder opens.
    if (!args.empty() && args[0].type() == typeid(bool)) _isTask = std::any_cast<bool>(args[0]);
    isTimeOut = false;
    _timeCount = 0;
    _curProductKey = 0;
    _entering = false;
    // Null when the level has no row; the price then stays unset, and the play button looks the
    // row up again by itself.
    _curLevelData =
        _archiveModule ? MTools::GetActivityLevelRowByIndex(_archiveModule->activityCurLevel()) : nullptr;
    if (!_view || !_archiveModule || !_activityModule) return;
    initPanel();
    InitMaxRewardItem();
    InitGiftFreeRewardItem();
    InitGiftFreeWildRewardItem();
    UpdateLanguage();
    // Close empties this list. The test keeps a second Open without a Close between from
    // subscribing twice, which would handle one purchase result or item change twice.
    if (_subscriptions.empty()) {
        _subscriptions.emplace_back(_archiveModule, _archiveModule->onItemChange,
                                    ItemChange::Bind(this, &MActivityLevelPanel::OnTicketChange));
        // The store bridge lives as long as the process.
        _subscriptions.emplace_back(Receiver().CallBack,
                                    Purchase::Bind(this, &MActivityLevelPanel::OnPurchaseResult));
    }
    ChooseGiftPage();
    if (_isTask) {
        OnClickTaskButton();
    } else {
        ShowGiftTab();
    }
    if (_view->close_button) _view->close_button->setInteractable(true);
    if (_view->play_button) _view->play_button->setInteractable(true);
}

// Expects _view, _archiveModule and _activityModule to be set, which Open checks. The texts and
// pages go in before the layouts are rebuilt, because their sizes depend on them.
void MActivityLevelPanel::initPanel() {
    ActivityLevelPanelView& v = *_view;
    MArchiveModule& a = *_archiveModule;
    const bool reward = _activityModule->IsGetReward();
    _claimMode = reward;
    if (reward) {
        SetScrollHorizontal(false);
        Show(v.old_price_rect, false);
        Show(v.play_arrow_rect, true);
        SetText(v.play_text, VTools::GetLanguageText(kClaimText));
    } else {
        // During a replay the ladder stays locked; a page's onPageViewMove unlocks it through
        // SetScrollHorizontal, so a drag cannot pull the page away while it animates.
        const bool replay = _activityModule->activityLevelOpenState != EActivityOpenState::Common;
        SetScrollHorizontal(!replay);
        if (!replay) Show(v.old_price_rect, true);
        Show(v.play_arrow_rect, false);
        SetText(v.play_text, VTools::GetLanguageText(kPlayText));
    }
    engine::SceneObject* content = v.level_content_rect ? v.level_content_rect->sceneObject() : nullptr;
    for (int32_t i = 0; i < MActivityModule::activityLevelLoadPage && content; ++i) {
        auto page = MakePage(content, i);
        // For the page's life: the panel destroys its pages when it closes.
        page->onPageViewMove += Move::Bind(this, &MActivityLevelPanel::SetScrollHorizontal);
        AddToDirveList(page);
        _activityLevelItem.push_back(page);
    }
    // When a reward is due, the level before the current one picks the page, so the group just won
    // stays in view. With five levels a page, current level 6 gives (6 - 1 - 1) / 5 = 0 with a
    // reward and (6 - 0 - 1) / 5 = 1 without.
    const int32_t p = (a.activityCurLevel() - (reward ? 1 : 0) - 1) / MActivityModule::oneItemLevelNum;
    if (v.level_content_rect) {
        engine::Vector2 at = v.level_content_rect->anchoredPosition();
        // The content moves left to bring later pages in, hence the minus: page 2 at a width of
        // 1000 lies at -(2000 + kScrollOffset).
        at.x = -(PageWidth() * static_cast<float>(p) + kScrollOffset);
        v.level_content_rect->setAnchoredPosition(at);
    }
    // Gift numbers start at 1, so a number above the page count means that the last group's reward
    // is claimed.
    ShowPlayArea(a.activityGiftLevel() > MActivityModule::activityLevelLoadPage);
    const int32_t tickets = a.GetItemNum(EItem::TICKET);
    Show(v.ticket_bg_rect, tickets > 0);
    Show(v.red_line_rect, tickets > 0);
    if (_curLevelData) SetText(v.coin_price_text, MTools::CoinTextConversion(_curLevelData->entranceTicket));
    SetText(v.ticket_num_text, std::to_string(tickets));
    SetText(v.coin_text, MTools::CoinTextConversion(a.GetItemNum(EItem::GOLD)));
    InitMysteryGiftPanel();
    Rebuild(v.level_content_rect.get());
    Rebuild(v.play_layout_rect.get());
    Rebuild(v.coin_bg_rect.get());
    // Must stay behind the page loop. The pages read this state while they are built; reset
    // earlier, no replay would play, and left as it is, the next opening would play the same one
    // again.
    _activityModule->activityLevelOpenState = EActivityOpenState::Common;
}

// A page is as wide as the visible scroll area. Without a view or scroll this is 0, and the ladder
// then stays at the plain offset.
float MActivityLevelPanel::PageWidth() const {
    if (!_view || !_view->level_scroll) return 0;
    const auto* rect = _view->level_scroll->sceneObject()->GetComponent<engine::RectTransform>();
    return rect ? rect->rect().width : 0;
}

void MActivityLevelPanel::ShowPlayArea(bool complete) {
    Show(_view->play_frame_rect, !complete);
    Show(_view->complete_text, complete);
}

void MActivityLevelPanel::UpdateLanguage() {
    if (!_view) return;
    ActivityLevelPanelView& v = *_view;
    const auto text = [](int32_t key) { return VTools::GetLanguageText(key); };
    SetText(v.task_tab_text, text(kTaskTabText));
    SetText(v.gift_tab_text, text(kGiftTabText));
    for (const auto* label : {&v.gift_1_received_text, &v.gift_2_received_text, &v.gift_free_received_text})
        SetText(*label, text(kReceivedText));
    SetText(v.bubble_text, text(kBubbleText));
    SetText(v.gift_free_text, text(kFreeButtonText));
    SetText(v.welcome_text, text(kWelcomeText));
    SetText(v.welcome_continue_text, text(kWelcomeContinueText));
    SetText(v.cost_text, text(kCostText));
    SetText(v.gift_free_dialog_text, text(kFreeGiftAText));
    SetText(v.complete_text, text(kCompleteText));
}

void MActivityLevelPanel::SetScrollHorizontal(bool canScroll) {
    if (_view && _view->level_scroll) _view->level_scroll->setHorizontal(canScroll);
}

// The ladder and gift tabs mirror each other: the selected one has the white box and full alpha,
// the other the pink box and 153 / 255 = 0.6. The shared bottom strip is flipped sideways to
// match.
void MActivityLevelPanel::OnClickTaskButton() {
    if (!_view) return;
    ActivityLevelPanelView& v = *_view;
    Show(v.gift_pre_frame_rect, false);
    Show(v.gift_next_frame_rect, false);
    SetScale(v.tab_bottom_rect.get(), -1, 1);
    SaleUi::SetSprite(this, v.task_tab_image.get(), "img_white_box", false);
    SaleUi::SetSprite(this, v.gift_tab_image.get(), "img_pink_box", false);
    if (v.task_tab_text) v.task_tab_text->setAlpha(1);
    if (v.gift_tab_text) v.gift_tab_text->setAlpha(153.0f / 255.0f);
    Show(v.ladder_area_rect, true);
    Show(v.gift_area_rect, false);
}

// Uses _view without a test, so callers must have checked it. Each call also sends the gift-show
// event.
void MActivityLevelPanel::ShowGiftTab() {
    ActivityLevelPanelView& v = *_view;
    engine::Analytics::DesignEvent("Event_Cupids:Event_Purchase:Event_Gift_Show");
    SetScale(v.tab_bottom_rect.get(), 1, 1);
    SaleUi::SetSprite(this, v.gift_tab_image.get(), "img_white_box", false);
    SaleUi::SetSprite(this, v.task_tab_image.get(), "img_pink_box", false);
    if (v.gift_tab_text) v.gift_tab_text->setAlpha(1);
    if (v.task_tab_text) v.task_tab_text->setAlpha(153.0f / 255.0f);
    Show(v.gift_area_rect, true);
    Show(v.ladder_area_rect, false);
}

void MActivityLevelPanel::OnClickMysteryGiftButton() {
    // A tap on the tab already open stops here, so it does not send the show event again.
    if (!_view || Shown(_view->gift_area_rect)) return;
    Show(_view->gift_pre_frame_rect, true);
    ShowGiftTab();
}

// Handles three cases in order: a due reward is claimed, a held ticket pays for a level that has a
// price, and otherwise coins pay. Once _entering is set by a ticket, further taps are ignored
// until EntryGame has run or the panel is closed or opened again.
void MActivityLevelPanel::OnClickPlayButton() {
    if (_claimMode) {
        OnClickGetRewardButton();
        return;
    }
    if (!_view || !_archiveModule || _entering) return;
    MArchiveModule& a = *_archiveModule;
    // After the last group's reward there is no level left to enter.
    if (a.activityGiftLevel() > MActivityModule::activityLevelLoadPage) return;
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    _curLevelData = MTools::GetActivityLevelRowByIndex(a.activityCurLevel());
    if (!_curLevelData) return;
    const int32_t price = _curLevelData->entranceTicket;
    const std::string index = std::to_string(_curLevelData->index);
    // A level with price 0 does not use up a ticket; it goes down the coin path and costs nothing.
    if (price != 0 && a.GetItemNum(EItem::TICKET) >= 1) {
        _entering = true;
        if (_view->close_button) _view->close_button->setInteractable(false);
        if (_view->play_button) _view->play_button->setInteractable(false);
        a.ModifyItemNum(EItem::TICKET, -1, false);
        // The ticket is owed back should the level never be dealt.
        a.setUnplayedEntry({_curLevelData->index, static_cast<int32_t>(EItem::TICKET), 1});
        // The save comes after both the ticket is taken and the owed entry is noted, so one save
        // holds both, and before the animation, which takes a while.
        a.SaveAll();
        SendResource("level_entry", index, static_cast<int32_t>(EItem::TICKET), -1);
        engine::Analytics::ResourceEvent(engine::ResourceFlow::Sink, "Ticket", 1, "LevelEntry",
                                         "TicketLevelEntry");
        engine::Camera* cam = camera();
        if (cam && _view->ticket_icon_rect && _view->play_button) {
            const engine::Vector3 start = cam->WorldToScreenPoint(_view->ticket_icon_rect->position());
            const engine::Vector3 end = cam->WorldToScreenPoint(_view->play_button->transform()->position());
            MTools::PlayFlyTicketEffect(start, end, rectTransform(), this, cam, engine::Vector3(-180, 210, 0),
                                        engine::Vector3(180, -210, 0));
        }
        Show(_view->ticket_effect_rect, true);
        // The level starts 1.5 + 1.0 = 2.5 seconds after the tap: first the ticket flies, then the
        // button glows. Both timers are owned by the panel, so Close stops a start that is still
        // waiting.
        Own(engine::Tweens::DelayedCall(kTicketFlySeconds, [this] {
            if (_view) Show(_view->play_effect_rect, true);
            Own(engine::Tweens::DelayedCall(kPlayGlowSeconds, [this] {
                EntryGame();
                if (_view && _view->close_button) _view->close_button->setInteractable(true);
                if (_view && _view->play_button) _view->play_button->setInteractable(true);
            }));
        }));
        return;
    }
    // A balance equal to the price is enough. With less, the ladder gives way to the shop, which
    // is handed the home screen panel, and the passive shop count goes up by one.
    if (a.GetItemNum(EItem::GOLD) < price) {
        const auto ui = V::UIModule();
        if (ui) {
            ui->ClosePanel(this);
            ui->OpenPanel<MShopPanel>(false, nullptr, VArgs{ui->GetPanel(MHomeScreen::PanelType())});
        }
        a.setEntryShopPassive(a.EntryShopPassive() + 1);
        return;
    }
    a.ModifyItemNum(EItem::GOLD, -price, false);
    // A free entry has nothing to give back, so no owed entry is noted and no save is made for it.
    if (price > 0) {
        a.setUnplayedEntry({_curLevelData->index, static_cast<int32_t>(EItem::GOLD), price});
        a.SaveAll();
    }
    SendResource("level_entry", index, static_cast<int32_t>(EItem::GOLD), -price);
    engine::Analytics::ResourceEvent(engine::ResourceFlow::Sink, "Gold", static_cast<float>(price),
                                     "LevelEntry", "LevelEntry");
    EntryGame();
}

// Expects the entry to be paid already. The level mode is set before the loading panel opens, so
// it is in place for whatever loading starts, and this panel is closed last.
void MActivityLevelPanel::EntryGame() {
    _entering = false;
    if (_intestitialAdModule) {
        _intestitialAdModule->_homeHoldOnSecond = 0;
        _intestitialAdModule->_isHomeHoldOnOpen = true;
    }
    const auto ui = V::UIModule();
    if (ui) {
        ui->ClosePanel(MHomeScreen::ProductUnlockedPanelType());
        if (MPanelSlots::sevenDayLogin) ui->ClosePanel(*MPanelSlots::sevenDayLogin);
    }
    if (const auto levels = RequiredModule<MLevelModule>()) {
        levels->e_level = ELevel::ActivityLevels;
        levels->isGoToGame = true;
    }
    if (!ui) return;
    if (MPanelSlots::gameBackground) ui->OpenPanel(*MPanelSlots::gameBackground);
    ui->OpenPanel<MLoadingPanel>();
    // The home screen was closed when the ladder opened, but it may have come up again since, so
    // it is closed here as well.
    ui->ClosePanel(MHomeScreen::PanelType(), true);
    ui->ClosePanel(this);
}

// Cells already destroyed elsewhere are skipped, then the list is emptied so the next reward
// starts from no cells.
void MActivityLevelPanel::ClearRewardCells() {
    for (const auto& cell : _itemComponent) {
        if (cell && !cell->isDestroyed()) cell->DoDestroy();
    }
    _itemComponent.clear();
}

void MActivityLevelPanel::AddRewardCell(const std::string& sprite, int32_t count) {
    if (!_view || !_view->reward_layout_rect) return;
    auto cell = std::make_shared<MItemComponent>(_view->reward_layout_rect->sceneObject(), sprite, count);
    if (cell->transform()) cell->transform()->setLocalScale({1, 1, 1});
    _itemComponent.push_back(cell);
}

void MActivityLevelPanel::StartRewardDisplay(bool claim, int giftAfter) {
    if (!_view) return;
    ActivityLevelPanelView& v = *_view;
    // A display still running gives way to the new one.
    if (_rewardSequence) _rewardSequence->Kill();
    Show(v.reward_layer_rect, true);
    if (v.reward_group) v.reward_group->setAlpha(1);
    if (v.reward_animator) v.reward_animator->Play(kRewardState);
    auto sequence = Own(engine::Tweens::NewSequence());
    _rewardSequence = sequence;
    sequence->AppendInterval(1.0f);
    sequence->AppendCallback([this] {
        if (_view && _view->reward_animator) _view->reward_animator->Play(kRewardOpenState);
    });
    sequence->AppendInterval(2.5f);
    if (v.reward_group) sequence->Append(engine::UiTweens::Fade(v.reward_group.get(), 0.0f, 0.4f));
    sequence->AppendCallback([this, claim, giftAfter] {
        if (!_view) return;
        Show(_view->reward_layer_rect, false);
        // The fade left the group at 0. It is set back while the layer is hidden, so the next
        // display starts visible without a flash.
        if (_view->reward_group) _view->reward_group->setAlpha(1);
        if (claim && _intestitialAdModule &&
            _intestitialAdModule->CheckIntestitialIsTriggle(EIntestitial::ChristmasRewardClaim)) {
            if (const auto ui = V::UIModule())
                ui->OpenPanel<MLoadAdPanel>(false, nullptr,
                                            MLoadAdPanel::Args(_intestitialAdModule->GetIntestitialKey(
                                                                   EIntestitial::ChristmasRewardClaim),
                                                               0, nullptr, 0, 1));
        }
        if (giftAfter != 0) AfterFreeGift(giftAfter == 2);
    });
}

// Pays the group's reward, moves the gift number on and turns the play button back into a play
// button. The _claimMode test, cleared below, keeps a second tap from paying again.
void MActivityLevelPanel::OnClickGetRewardButton() {
    if (!_view || !_archiveModule || !_claimMode) return;
    MArchiveModule& a = *_archiveModule;
    ClearRewardCells();
    StartRewardDisplay(true, 0);
    const int32_t gift = a.activityGiftLevel();
    // Gift numbers start at 1 and rows at the base index, so gift 3 reads the row at base + 2. A
    // missing row pays nothing, but the gift number still moves on.
    if (const auto row = RewardRow(gift + MActivityModule::rewardSheetDataBeginIndex - 1)) {
        for (size_t i = 0; i < row->itemID.size() && i < row->awardNum.size(); ++i) {
            a.ModifyItemNum(row->itemID[i], row->awardNum[i], false);
            AddRewardCell(MActivityModule::ItemSprite(row->itemID[i]), row->awardNum[i]);
            engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, GaTag(row->itemID[i]),
                                             static_cast<float>(row->awardNum[i]), "CupidsEvent",
                                             "CupidsReward");
        }
    }
    char two[8];
    // Two digits with a leading zero: gift 3 is reported as Reward_03.
    std::snprintf(two, sizeof two, "%02d", gift);
    engine::Analytics::DesignEvent(std::string("Event_Cupids:Event_Reward_Claimed_Num:Reward_") + two);
    a.setActivityGiftLevel(gift + 1);
    ActivityLevelPanelView& v = *_view;
    SetText(v.play_text, VTools::GetLanguageText(kPlayText));
    _claimMode = false;
    Show(v.play_arrow_rect, false);
    Show(v.old_price_rect, true);
    RebuildPlayLayoutAfterClaim();
    if (a.activityGiftLevel() > MActivityModule::activityLevelLoadPage) {
        Show(v.play_frame_rect, false);
        Show(v.complete_text, true);
    }
    // Must follow setActivityGiftLevel, because each page compares its own number with the new
    // gift number to decide on its gift button.
    for (const auto& page : _activityLevelItem) page->UpdateGiftActive(page->itemIndex());
    UpdateScroll();
}

void MActivityLevelPanel::RebuildPlayLayoutAfterClaim() {
    if (_view) Rebuild(_view->play_layout_rect.get());
}

// Slides to the page of the current level after a claim: the move takes 0.5 seconds and dragging
// is allowed after 1.0, so a drag cannot fight the slide. After the last gift there is no next
// page to go to.
void MActivityLevelPanel::UpdateScroll() {
    if (!_view || !_archiveModule || !_view->level_content_rect) return;
    if (_archiveModule->activityGiftLevel() > MActivityModule::activityLevelLoadPage) return;
    const int32_t p = (_archiveModule->activityCurLevel() - 1) / MActivityModule::oneItemLevelNum;
    const float x = -(PageWidth() * static_cast<float>(p) + kScrollOffset);
    Own(engine::Tweens::AnchorPosX(_view->level_content_rect.get(), x, 0.5f));
    Own(engine::Tweens::DelayedCall(1.0f, [this] { SetScrollHorizontal(true); }));
}

std::vector<engine::RectTransform*> MActivityLevelPanel::SmallDialogs() const {
    if (!_view) return {};
    return {_view->bubble_rect.get(), _view->gift_free_dialog_rect.get()};
}

// Negative input counts as 0. The day part appears only when it is not zero: 93784 seconds has 1
// day, 2 hours, 3 minutes and 4 seconds, while 7384 seconds starts at the hours.
std::string MActivityLevelPanel::TimeText(int32_t seconds) {
    const auto parts = MTools::TimeFormatToDHMS(std::max(seconds, 0));
    const std::string hms =
        SaleUi::Two(parts[1]) + "h" + SaleUi::Two(parts[2]) + "m" + SaleUi::Two(parts[3]) + "s";
    return parts[0] == 0 ? hms : SaleUi::Two(parts[0]) + "d" + hms;
}

void MActivityLevelPanel::DoUpdate() {
    MPanel::DoUpdate();
    if (!_view || !_activityModule || !_archiveModule || !isOpened()) return;
    // The clock, the slider and the dialog timer run only once in kCheckFrames frames, so their
    // timing follows the frame rate.
    if (engine::Time::frameCount() % kCheckFrames == 0) {
        if (_activityModule->activityIsOpen()) {
            const int32_t total = _activityModule->GetTotalTime();
            const int32_t remaining =
                total + MTools::SecondsUntil(_archiveModule->firstOpenActivityDateTime().ticks(),
                                             _archiveModule->currentLocalDT().ticks());
            // The slider takes percent: 750 of 1000 seconds left sets it to 75. The test on total
            // also avoids a division by zero.
            if (_view->time_slider && total > 0)
                _view->time_slider->setValue(static_cast<float>(remaining) * 100.0f /
                                             static_cast<float>(total));
            SetText(_view->time_text, TimeText(remaining));
        } else {
            isTimeOut = true;
        }
        for (engine::RectTransform* dialog : SmallDialogs()) {
            if (!dialog || !dialog->sceneObject()->activeSelf()) continue;
            // The count goes up once per check while a dialog is shown, so it passes 4 at the
            // fifth check and that dialog shrinks away.
            if (++_timeCount > kDialogChecks) {
                _timeCount = 0;
                engine::Handle<engine::SceneObject> shown(dialog->sceneObject());
                Own(engine::Tweens::Scale(dialog, 0.0f, 0.1f))->OnComplete([shown] {
                    if (shown) shown->SetActive(false);
                });
            }
            // The dialogs share _timeCount. Stopping at the first one shown keeps two open dialogs
            // from counting twice in one check; the other gets its turn once the first is hidden.
            break;
        }
    }
    if (isTimeOut) {
        // The flag is cleared before the panel closes, so one timeout closes it and opens the home
        // screen once.
        isTimeOut = false;
        if (const auto ui = V::UIModule()) {
            ui->ClosePanel(this);
            ui->OpenPanel(MHomeScreen::PanelType());
        }
    }
}

void MActivityLevelPanel::MaxRewardBtn() {
    if (!_view || !_view->bubble_rect || Shown(_view->bubble_rect)) return;
    Show(_view->bubble_rect, true);
    // Starts from 0 so that the bubble grows in. The test above leaves a bubble already shown
    // alone instead of restarting it.
    SetScale(_view->bubble_rect.get(), 0);
    Own(engine::Tweens::Scale(_view->bubble_rect.get(), 1.0f, 0.1f));
}

void MActivityLevelPanel::OnTicketChange(EItem key, int32_t pre, int32_t num) {
    if (!_view) return;
    // The coin counter follows what the screen pays (packs, free gifts, group rewards); read only
    // at opening it would show the old count beside the grant.
    if (key == EItem::GOLD) {
        SetText(_view->coin_text, MTools::CoinTextConversion(num));
        Rebuild(_view->coin_bg_rect.get());
        return;
    }
    if (key != EItem::TICKET) return;
    // The strike over the coin price goes with the badge, as at opening: a ticket pays the level.
    Show(_view->ticket_bg_rect, num > 0);
    Show(_view->red_line_rect, num > 0);
    if (_view->ticket_num_text) {
        engine::Text* label = _view->ticket_num_text.get();
        // The label starts from the old count and runs to the new one in a quarter of a second.
        // The layouts are rebuilt only at the end, as the text may change width, for instance from
        // 9 to 10.
        label->setText(std::to_string(pre));
        Own(engine::UiTweens::TextTo(label, std::to_string(num), 0.25f, true))->OnComplete([this] {
            if (!_view) return;
            Rebuild(_view->ticket_num_text
                        ? _view->ticket_num_text->sceneObject()->GetComponent<engine::RectTransform>()
                        : nullptr);
            Rebuild(_view->ticket_bg_rect.get());
        });
    }
}

void MActivityLevelPanel::Opened() {
    MPanel::Opened();
    if (!_view || !_archiveModule) return;
    ActivityLevelPanelView& v = *_view;
    Show(v.effect_layer_rect, true);
    if (v.level_mask) v.level_mask->UpdateClipRect();
    if (v.gift_mask) v.gift_mask->UpdateClipRect();
    // The welcome shows once per saved flag. The flag is set before the animation, so leaving
    // early does not bring the welcome back.
    if (_archiveModule->activityIsWelcome()) return;
    _archiveModule->setActivityIsWelcome(true);
    engine::Analytics::DesignEvent("Event_Cupids:Event_UI:Event_Welcome");
    if (v.welcome_character_image) {
        engine::Image* character = v.welcome_character_image.get();
        character->setAlpha(0);
        if (auto* rect = character->sceneObject()->GetComponent<engine::RectTransform>()) {
            // The character slides 100 units to the right, from -722 to -622, while it fades in
            // over the same second.
            rect->setAnchoredPosition({-722, -123});
            Own(engine::Tweens::AnchorPosX(rect, -622, 1.0f));
        }
        Own(engine::UiTweens::Fade(character, 1.0f, 1.0f));
    }
    Show(v.welcome_rect, true);
}

void MActivityLevelPanel::OnClickWelcomeContinue() {
    // Without a group there is nothing to fade, so the welcome is hidden at once.
    if (!_view || !_view->welcome_group) {
        if (_view) Show(_view->welcome_rect, false);
        return;
    }
    Own(engine::UiTweens::Fade(_view->welcome_group.get(), 0.0f, 1.0f))->OnComplete([this] {
        if (!_view) return;
        Show(_view->welcome_rect, false);
        // The group's alpha goes back to 1 behind the hidden rect, ready for another showing.
        if (_view->welcome_group) _view->welcome_group->setAlpha(1);
    });
}

void MActivityLevelPanel::OnClickCloseButton() {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    if (const auto ui = V::UIModule()) {
        ui->ClosePanel(this);
        ui->OpenPanel(MHomeScreen::PanelType());
    }
}

void MActivityLevelPanel::OnKeydownBackspace() {
    // The opening closed the home screen: closing alone would leave the player with no screen.
    if (_entering) return;
    OnClickCloseButton();
}

void MActivityLevelPanel::OnClickHelpButton() {
    if (const auto ui = V::UIModule()) {
        ui->OpenPanel<MActivityHelpPanel>();
        ui->ClosePanel(this);
    }
}

// Tweens are killed first, since their callbacks use the pages, cells and view that go next. Each
// page kills its own tweens in DoDestroy, because those have the page's scene object as target.
// The base closes last, while the scene object was still needed above.
void MActivityLevelPanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    if (sceneobject()) engine::Tweens::Kill(sceneobject());
    for (const auto& page : _activityLevelItem) {
        if (page && !page->isDestroyed()) page->DoDestroy();
    }
    _activityLevelItem.clear();
    ClearRewardCells();
    WireGiftButtons(false);
    _subscriptions.clear();
    // With no purchase pending, a result for the earlier key no longer matches and is not shown.
    _curProductKey = 0;
    _entering = false;
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

void MActivityLevelPanel::Closed() {
    if (_view) Show(_view->effect_layer_rect, false);
    MPanel::Closed();
}

// --- the gift tab ---

bool MActivityLevelPanel::IsGiftProduct(int32_t key) {
    return std::find(std::begin(kGiftProducts), std::end(kGiftProducts), key) != std::end(kGiftProducts);
}

// Leaves the button with at most one handler from this list: the old entry goes, and its
// subscription with it, before the new one is added. A null handler only unwires. Handlers bound
// in DoStart are not kept here and are not touched.
void MActivityLevelPanel::WireOnce(engine::Button* button, void (MActivityLevelPanel::*handler)()) {
    if (!button) return;
    std::erase_if(_giftWiring, [button](const auto& wired) { return wired.first == button; });
    if (!handler) return;
    _giftWiring.emplace_back(button, engine::Subscription(button->weak_from_this().lock(), button->onClick,
                                                          Click::Bind(this, handler)));
}

// Only false does something. Wiring depends on the saved flags of each gift, so it goes button by
// button through WireOnce.
void MActivityLevelPanel::WireGiftButtons(bool wire) {
    if (wire) return;
    _giftWiring.clear();
}

// The button and its received mark take turns: exactly one of the two is active, whichever way the
// flag stands.
void MActivityLevelPanel::ShowReceived(engine::Button* button, engine::RectTransform* received, bool taken) {
    if (button) button->sceneObject()->SetActive(!taken);
    if (received) received->sceneObject()->SetActive(taken);
}

void MActivityLevelPanel::FillSlot(engine::Image* icon, engine::Text* label, engine::RectTransform* rect,
                                   int32_t item, int32_t count) {
    if (icon) {
        if (engine::Sprite* sprite = GetSprite(MActivityModule::ItemSprite(item))) {
            icon->setSprite(sprite->uiSprite());
            // The native size comes from the sprite, so it is set only after the new sprite is in.
            // Without a sprite the icon keeps both picture and size.
            icon->SetNativeSize();
        }
    }
    if (label) label->setText("× " + MTools::CoinTextConversion(count));
    Rebuild(rect);
}

// coins chooses which amount of the product is printed, currentCoin or wildPokerNum. An unknown
// product leaves both texts as they are.
void MActivityLevelPanel::FillPack(engine::Text* price, engine::Text* count, int32_t productKey, bool coins) {
    const auto row = Product(productKey);
    if (!row) return;
    if (price) price->setText(SaleUi::PriceText(row->price));
    if (count)
        count->setText(coins ? MTools::CoinTextConversion(row->currentCoin)
                             : "× " + std::to_string(row->wildPokerNum));
}

void MActivityLevelPanel::InitMaxRewardItem() {
    if (!_view) return;
    ActivityLevelPanelView& v = *_view;
    const auto row = RewardRow(10010);
    if (!row) return;
    struct Slot {
        engine::Image* icon;
        engine::Text* label;
        engine::RectTransform* rect;
    } slots[] = {{v.max_item_1_image.get(), v.max_item_1_text.get(), v.max_item_1_rect.get()},
                 {v.max_item_2_image.get(), v.max_item_2_text.get(), v.max_item_2_rect.get()},
                 {v.max_item_3_image.get(), v.max_item_3_text.get(), v.max_item_3_rect.get()},
                 {v.max_item_4_image.get(), v.max_item_4_text.get(), v.max_item_4_rect.get()}};
    // Fills at most four slots and stops at the shorter list. A row with two items leaves slots 3
    // and 4 as the template has them.
    for (size_t i = 0; i < 4 && i < row->itemID.size() && i < row->awardNum.size(); ++i)
        FillSlot(slots[i].icon, slots[i].label, slots[i].rect, row->itemID[i], row->awardNum[i]);
}

void MActivityLevelPanel::InitGiftFreeRewardItem() {
    if (!_view) return;
    ActivityLevelPanelView& v = *_view;
    // OnClickGiftFree pays from this same row, so the items shown and those paid come from one
    // place.
    const auto row = RewardRow(10011);
    if (!row) return;
    struct Slot {
        engine::Image* icon;
        engine::Text* label;
        engine::RectTransform* rect;
    } slots[] = {{v.free_item_1_image.get(), v.free_item_1_text.get(), v.free_item_1_rect.get()},
                 {v.free_item_2_image.get(), v.free_item_2_text.get(), v.free_item_2_rect.get()},
                 {v.free_item_3_image.get(), v.free_item_3_text.get(), v.free_item_3_rect.get()},
                 {v.free_item_4_image.get(), v.free_item_4_text.get(), v.free_item_4_rect.get()}};
    for (size_t i = 0; i < 4 && i < row->itemID.size() && i < row->awardNum.size(); ++i)
        FillSlot(slots[i].icon, slots[i].label, slots[i].rect, row->itemID[i], row->awardNum[i]);
}

// The two scroll methods mirror each other: each moves the row, hides its own arrow and shows the
// other, so one way to scroll is left after either.
void MActivityLevelPanel::ScrollToNextPage() {
    if (!_view) return;
    if (_view->gift_row_rect)
        Own(engine::Tweens::AnchorPosX(_view->gift_row_rect.get(), kGiftFirstPageX, 0.5f));
    Show(_view->gift_next_frame_rect, false);
    Show(_view->gift_pre_frame_rect, true);
}

void MActivityLevelPanel::ScrollToPrePage() {
    if (!_view) return;
    if (_view->gift_row_rect)
        Own(engine::Tweens::AnchorPosX(_view->gift_row_rect.get(), kGiftSecondPageX, 0.5f));
    Show(_view->gift_next_frame_rect, true);
    Show(_view->gift_pre_frame_rect, false);
}

// The four pack handlers differ only in the product key; a key without a row makes the tap do
// nothing.
void MActivityLevelPanel::OnClickGift_1() {
    if (const auto row = Product(51011)) HandleGiftEvent(*row);
}
void MActivityLevelPanel::OnClickGift_2() {
    if (const auto row = Product(51012)) HandleGiftEvent(*row);
}
void MActivityLevelPanel::OnClickGift_3() {
    if (const auto row = Product(51021)) HandleGiftEvent(*row);
}
void MActivityLevelPanel::OnClickGift_4() {
    if (const auto row = Product(51022)) HandleGiftEvent(*row);
}

void MActivityLevelPanel::HandleGiftEvent(const ProductRowData& data_g) {
    if (const auto audio = V::AudioModule()) audio->Play(SoundKey::kButtonClick);
    // One purchase at a time: its result, and only its result, is shown.
    if (_curProductKey != 0) return;
    // Set before pay, so that a result arriving while pay is still running finds its key.
    _curProductKey = data_g.key;
    HalcySingleton<HalcySdk>::Instance().pay(data_g.key);
    SaleUi::CountPurchaseClick();
}

void MActivityLevelPanel::OnPurchaseResult(const std::string& result, int32_t key) {
    // While idle _curProductKey is 0, so a result with key 0 would match it; the first test rules
    // that out. Results for products bought elsewhere stop here too.
    if (key == 0 || key != _curProductKey || !IsGiftProduct(key)) return;
    _curProductKey = 0;
    if (result == "true") {
        // OnPurchaseSuccess reads the key to find the product, so it is put back for that call and
        // cleared again afterwards, which allows the next purchase.
        _curProductKey = key;
        OnPurchaseSuccess();
        _curProductKey = 0;
        return;
    }
    // A result other than "true" is only reported, with the listed price, or 0 when the product
    // has no row. The buttons stay wired, so the player can try again.
    const auto row = Product(key);
    if (const auto stats = V::Module<MStatisticsModule>())
        stats->SendPurchaseEvent(key, 0, row ? row->price : 0);
}

// Shows the pack that was bought. It adds no items and sets no gift flag itself; it reads the
// flags from the archive and draws the gift tab from them.
void MActivityLevelPanel::OnPurchaseSuccess() {
    if (!_archiveModule) return;
    ClearRewardCells();
    StartRewardDisplay(false, 0);
    if (const auto row = Product(_curProductKey)) {
        // A pack with coins shows only its coins; the wild card count is used when the coin amount
        // is 0.
        if (row->currentCoin != 0) {
            AddRewardCell("img_coin", row->currentCoin);
        } else {
            AddRewardCell("img_wild_poker", row->wildPokerNum);
        }
    }
    const ActivityValentineGiftStruct flags = _archiveModule->activityPayGiftStruct();
    // This event is sent only when all four packs are bought, and only if its sheet row has a
    // name.
    if (flags.gift_1 && flags.gift_2 && flags.gift_3 && flags.gift_4) {
        const auto dims = V::SheetData<Segment_dimensionsSheetData>();
        const auto dim = dims ? dims->GetRowData(kGaSegDimKey) : nullptr;
        if (dim && !dim->attribute_name.empty()) engine::Analytics::DesignEvent(dim->attribute_name);
    }
    InitMysteryGiftPanel();
}

void MActivityLevelPanel::OnClickGiftFree() {
    if (!_archiveModule) return;
    ClearRewardCells();
    StartRewardDisplay(false, 1);
    // The flags are changed in a local copy. Nothing is saved until FreeGiftReward has paid the
    // items and stores the copy.
    ActivityValentineGiftStruct flags = _archiveModule->activityPayGiftStruct();
    flags.gift_1 = flags.gift_2 = flags.gift_free = true;
    FreeGiftReward(10011, flags);
    engine::Analytics::DesignEvent("Event_Cupids:Event_Purchase:Event_GiftA_Claimed");
}

void MActivityLevelPanel::OnClickGiftFreeWild() {
    if (!_archiveModule) return;
    ClearRewardCells();
    StartRewardDisplay(false, 2);
    ActivityValentineGiftStruct flags = _archiveModule->activityPayGiftStruct();
    flags.gift_3 = flags.gift_4 = flags.gift_free2 = true;
    FreeGiftReward(10012, flags);
    engine::Analytics::DesignEvent("Event_Cupids:Event_Purchase:Event_GiftB_Claimed");
}

// Pays one reward row, stores the flags, then draws the gift tab again. That redraw sees the gift
// as taken, which is what removes the claim from its button.
void MActivityLevelPanel::FreeGiftReward(int32_t row_key, const ActivityValentineGiftStruct& flags) {
    if (!_archiveModule) return;
    MArchiveModule& a = *_archiveModule;
    if (const auto row = RewardRow(row_key)) {
        for (size_t i = 0; i < row->itemID.size() && i < row->awardNum.size(); ++i) {
            const int32_t item = row->itemID[i];
            // Only coins, wild cards, +5 cards, undos and tickets are given by a free gift.
            if (item == static_cast<int32_t>(EItem::GOLD) ||
                item == static_cast<int32_t>(EItem::WILD_POKER) ||
                item == static_cast<int32_t>(EItem::ADD_FIVE_POKER) ||
                item == static_cast<int32_t>(EItem::UNDO_PROP) || item == static_cast<int32_t>(EItem::TICKET))
                a.ModifyItemNum(item, row->awardNum[i], false);
            engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, GaTag(item),
                                             static_cast<float>(row->awardNum[i]), "CupidsEvent",
                                             "CupidsGift");
            AddRewardCell(MActivityModule::ItemSprite(item), row->awardNum[i]);
        }
    }
    // Stored even when the row is missing, so the gift counts as taken either way. It has to come
    // before the redraw, which reads the flags back from the archive.
    a.setActivityPayGiftStruct(flags);
    InitMysteryGiftPanel();
    // The statistics name the level at which the gift was taken, so they are left out when the
    // current level has no row.
    if (_curLevelData) {
        if (const auto stats = V::Module<MStatisticsModule>())
            stats->SendChristmasGiftEvent(_curLevelData->index);
    }
}

void MActivityLevelPanel::OnClickGiftFreeDialog() {
    // A repeated tap while the dialog is up does nothing. DoUpdate later closes it through
    // SmallDialogs.
    if (!_view || !_view->gift_free_dialog_rect || Shown(_view->gift_free_dialog_rect)) return;
    Show(_view->gift_free_dialog_rect, true);
    SetScale(_view->gift_free_dialog_rect.get(), 0);
    Own(engine::Tweens::Scale(_view->gift_free_dialog_rect.get(), 1.0f, 0.1f));
}

}  // namespace Lurix
