// The level entry dialog.
#include "game/levels/panels/MGameEntryPanel.h"

#include <string>

#include "engine/anim/Tweens.h"
#include "engine/device/Analytics.h"
#include "engine/object/SceneObject.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/resources/VAudioModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MHomeScreen.h"
#include "game/base/MLevelModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/farmnote/MZuvuNoteModule.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MGameBgPanel.h"
#include "game/levels/panels/MGameEntryHelpPanel.h"
#include "game/levels/panels/MProgressLine.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/panels/MIncentiveVideoWindowPanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/rewards/MToolBasketModule.h"
#include "game/rewards/panels/MActivityItemComponent.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "game/rewards/tables/Level_reward_groupSheetData.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Shows the level about to be played with its price and reward progress, takes the payment and
// starts the level. Open settles the level, its row and the reward group, then builds the progress
// cells and the optional basket strip, and SetUI fills the widgets from that state. The play
// button pays by ticket or coins and goes on to EntryGame; a player who can pay with neither is
// led to a sale, a reward video or the shop. _paying and the disabled buttons block a second
// payment while the ticket animation runs.
ENGINE_TYPE_DEFINE(GameEntryPanelView, "Lurix.GameEntryPanelView")
ENGINE_TYPE_DEFINE(MGameEntryPanel, "Lurix.MGameEntryPanel")

void GameEntryPanelView::BindFields() {
    VView::BindFields();
    VIEW_FIELDS(bg_image, frame_rect, title_text, close_button, event_text, activity_rect, progress_slider,
                progress_parent, reward_effect, cost_label, price_text, red_line, play_button, play_text,
                play_effect, help_button, level_picture, picture_caption, v_layout, v_ticket_bg,
                v_ticket_icon, v_ticket_text, v_ticket_effect, v_key_bg, v_key_text, h_layout, h_ticket_bg,
                h_ticket_icon, h_ticket_text, h_ticket_effect, h_key_bg, h_key_text);
}

namespace {

using Click = engine::Delegate<void()>;
using ItemChange = engine::Delegate<void(EItem, int32_t, int32_t)>;

using PanelTools::Archive;

// A resource record of the entry: where from, which item, by how much.
void SendResource(const std::string& type, const std::string& source, EItem item, int32_t count) {
    // The count is signed: a spent ticket is sent as -1, a ticket from the reward video as a
    // positive number. Without the statistics module the record is dropped.
    if (const auto stats = V::Module<MStatisticsModule>())
        stats->SendResourceEvent(type, source, static_cast<int32_t>(item), count, {});
}

// False when the level module is missing, so the dialog then behaves as for the main ladder.
bool OnExpertLadder() {
    const auto levels = V::Module<MLevelModule>();
    return levels && levels->e_level == ELevel::ExpertLevels;
}

// Counts as 0 without an archive, which keeps the ticket and key badges hidden.
int32_t Items(EItem item) {
    const auto archive = Archive();
    return archive ? archive->GetItemNum(item) : 0;
}

}  // namespace

// Adds the templates this dialog uses while open: the flying ticket, the progress cells built in
// initMiddle and the basket strip built in InitActivity. A new kind of part belongs in this list
// too.
std::vector<std::string> MGameEntryPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    for (const char* name :
         {"effect_fly_ticket", MProgressLine::kTemplateName, MActivityItemComponent::kTemplateName})
        list.push_back(MUIModule::GetUIAssetShortPath(name, EUIAsset::Component));
    return list;
}

std::vector<std::string> MGameEntryPanel::PreLoadSpriteAtlas(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadSpriteAtlas(args);
    for (const char* name : {"level_entry_parts", MActivityItemComponent::kBasketAtlas})
        list.push_back(MUIModule::GetUIAssetShortPath(name, EUIAsset::Atlas));
    return list;
}

void MGameEntryPanel::DoStart() {
    MPanel::DoStart();
    GameEntryPanelView* built = GetView<GameEntryPanelView>();
    // Open calls this at every opening. The same view stops here, so its buttons keep one handler
    // each; a newly built view passes and gets its own.
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    if (_view->close_button)
        _view->close_button->onClick += Click::Bind(this, &MGameEntryPanel::OnClickCloseButton);
    if (_view->play_button)
        _view->play_button->onClick += Click::Bind(this, &MGameEntryPanel::OnClickNextButton);
    if (_view->help_button)
        _view->help_button->onClick += Click::Bind(this, &MGameEntryPanel::OnClickHelpButton);
    LevelPanelTools::SetText(_view->cost_label, VTools::GetLanguageText(kCostLabelText));
}

bool MGameEntryPanel::basketOpen() const {
    const auto basket = V::Module<MToolBasketModule>();
    return basket && basket->ToolBasketIsOpen();
}

// The order matters: the level row and reward group come first, ClearParts removes the cells of an
// earlier opening before initMiddle builds new ones, and SetUI runs last because it reads the row,
// the group and the layout chosen by InitActivity.
void MGameEntryPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    DoStart();
    const auto ui = V::UIModule();
    if (ui) ui->ClosePanel(MHomeScreen::PanelType());
    const auto archive = Archive();
    if (!archive) return;
    // A position past the ladder's end shows its last level; an unknown expert position the first.
    const auto table = V::SheetData<LevelSheetData>(MDefine::ALL_LEVELS);
    const int32_t rows = table ? static_cast<int32_t>(table->rows().size()) : 0;
    if (OnExpertLadder()) {
        if (!MTools::GetLevelRowByIndex(archive->expertLevel())) archive->setExpertLevel(1);
        _curLevel = archive->expertLevel();
    } else {
        // The corrected position is written to the archive, not just shown: with 200 rows, a
        // nextLevel of 201 becomes 200. The rows > 0 test keeps a missing or empty table from
        // setting the position to 0.
        if (archive->nextLevel() > rows && rows > 0) archive->setNextLevel(rows);
        _curLevel = archive->nextLevel();
    }
    _curLevelData = MTools::GetLevelRowByIndex(_curLevel);
    _paying = false;
    SetButtonsActive(true);
    if (_view) {
        const std::string tickets = std::to_string(Items(EItem::TICKET));
        const std::string keys = std::to_string(Items(EItem::LEVEL_REWARD_KEY));
        LevelPanelTools::SetText(_view->v_ticket_text, tickets);
        LevelPanelTools::SetText(_view->h_ticket_text, tickets);
        LevelPanelTools::SetText(_view->v_key_text, keys);
        LevelPanelTools::SetText(_view->h_key_text, keys);
    }
    // Off before on, so a second opening keeps one handler, last on the event.
    _ticketSubscription.Reset();
    _ticketSubscription = engine::Subscription(archive, archive->onItemChange,
                                               ItemChange::Bind(this, &MGameEntryPanel::OnTicketChange));
    const auto rewards = V::Module<MLevelRewardModule>();
    // Stays null when there is no reward group; initMiddle and SetUI test for that and leave the
    // progress out.
    _rewardData = rewards ? rewards->CurrentGroup() : nullptr;
    ClearParts();
    initMiddle();
    if (const auto videos = V::Module<MIncentiveVideoModule>()) videos->CheckIncentiveVideoCountDown();
    SetUI();
}

void MGameEntryPanel::initMiddle() {
    if (_view && _view->progress_slider && _rewardData && _curLevelData) {
        _view->progress_slider->setMaxValue(static_cast<float>(_rewardData->levelNum));
        // Counts how far the level is into its group. With levelNum 5 and lastLevelKey 40, key 38
        // gives 5 + 38 - 40 = 3, and key 40 fills the slider at 5.
        _view->progress_slider->setValue(
            static_cast<float>(_rewardData->levelNum + _curLevelData->key - _rewardData->lastLevelKey));
    }
    if (_view && _view->progress_parent && _rewardData) {
        const int32_t cells = _rewardData->levelNum;
        // One cell for each level of the group, told its position and the total. The cell is kept
        // in _progress_line for ClearParts and in the drive list so that the panel drives it.
        for (int32_t i = 0; i < cells; ++i) {
            auto cell = std::make_shared<MProgressLine>(_view->progress_parent->sceneObject(), i, cells);
            _progress_line.push_back(cell);
            AddToDirveList(cell);
        }
    }
    InitActivity();
}

void MGameEntryPanel::InitActivity() {
    // Decided once per opening. SetUI and the play button read _basketLayout rather than asking
    // the module again, so a basket event that starts or ends meanwhile cannot mix the two
    // layouts.
    _basketLayout = basketOpen();
    if (!_view || !_basketLayout) return;
    LevelPanelTools::Show(_view->v_layout, false);
    LevelPanelTools::Show(_view->h_layout, true);
    if (_view->frame_rect) {
        // Only x is replaced, so the frame keeps its height on the screen. Closed puts x back to 0
        // and the scale to 1; a change made here needs its counterpart there.
        engine::Vector3 at = _view->frame_rect->localPosition();
        at.x = kBasketFrameX;
        _view->frame_rect->setLocalPosition(at);
        _view->frame_rect->setLocalScale(engine::Vector3(kBasketFrameScale, kBasketFrameScale, 1));
    }
    LevelPanelTools::Show(_view->activity_rect, true);
    if (!_view->activity_rect) return;
    auto strip = std::make_shared<MActivityItemComponent>(_view->activity_rect->sceneObject());
    _activityItemComponent.push_back(strip);
    AddToDirveList(strip);
}

// Gathers cells and strip in one list, empties the members, takes the parts off the drive list and
// only then destroys them, so the panel does not drive a destroyed part. With nothing built it
// does nothing, which lets both Open and Close call it.
void MGameEntryPanel::ClearParts() {
    std::vector<std::shared_ptr<VLogic>> parts(_progress_line.begin(), _progress_line.end());
    parts.insert(parts.end(), _activityItemComponent.begin(), _activityItemComponent.end());
    _progress_line.clear();
    _activityItemComponent.clear();
    if (parts.empty()) return;
    RemoveFromDirveList(parts, false, false);
    for (const auto& part : parts) {
        if (!part->isDestroyed()) part->DoDestroy();
    }
}

void MGameEntryPanel::SetUI() {
    if (!_view) return;
    const auto archive = Archive();
    int32_t caption = 0;
    const std::string font = " <font=\"english\">";
    if (OnExpertLadder()) {
        LevelPanelTools::Show(_view->progress_slider, false);
        // The title takes its number from expertHomeLevel, while picture and price come from the
        // row of _curLevel, so the two numbers may differ.
        const int32_t shown = archive ? archive->expertHomeLevel() : _curLevel;
        LevelPanelTools::SetText(_view->title_text, VTools::GetLanguageText(kExpertTitleText) + font +
                                                        std::to_string(shown) + "</font>");
        caption = kExpertCaptionText;
    } else {
        // Without a level-reward group there is no progress to show.
        LevelPanelTools::Show(_view->progress_slider, _rewardData != nullptr);
        LevelPanelTools::SetText(_view->title_text, VTools::GetLanguageText(kMainTitleText) + font +
                                                        std::to_string(_curLevel) + "</font>");
        caption = _rewardData ? _rewardData->taskName : 0;
    }
    // A caption id of 0 means there is none, as on the main ladder without a reward group; the
    // text is then cleared so that no earlier caption remains.
    LevelPanelTools::SetText(_view->picture_caption,
                             caption != 0 ? VTools::GetLanguageText(caption) : std::string());
    if (_curLevelData)
        LevelPanelTools::SetSprite(_view->level_picture.get(), this, _curLevelData->entrancePic);
    const int32_t price = _curLevelData ? _curLevelData->entranceTicket : 0;
    LevelPanelTools::SetText(_view->price_text, price != 0 ? MTools::CoinTextConversion(price)
                                                           : VTools::GetLanguageText(kFreeText));
    // Must agree with the ticket test in OnClickNextButton, or the button would promise one
    // payment and take another. At price 500 with 2 tickets the price is struck out and a ticket
    // is offered; at price 0 the tickets are left alone.
    const bool useTicket = price != 0 && Items(EItem::TICKET) >= 1;
    LevelPanelTools::Show(_view->red_line, useTicket);
    LevelPanelTools::Show(_basketLayout ? _view->h_ticket_bg : _view->v_ticket_bg, useTicket);
    LevelPanelTools::SetText(_view->play_text,
                             VTools::GetLanguageText(useTicket ? kPlayByTicketText : kPlayText));
    LevelPanelTools::SetText(_view->event_text, VTools::GetLanguageText(kEventText));
    LevelPanelTools::Show(_basketLayout ? _view->h_key_bg : _view->v_key_bg,
                          Items(EItem::LEVEL_REWARD_KEY) >= 1);
    const auto rewards = V::Module<MLevelRewardModule>();
    LevelPanelTools::Show(_view->reward_effect, rewards && rewards->IsGetRewardLevel());
}

void MGameEntryPanel::SetButtonsActive(bool active) {
    if (!_view) return;
    if (_view->close_button) _view->close_button->setInteractable(active);
    if (_view->play_button) _view->play_button->setInteractable(active);
}

// Plays the ticket's flight to the play button, waits kFlySeconds, shows the glow, waits
// kGlowSeconds and runs then. Without a start widget, view, button or camera the flight is left
// out, but the waits and then still follow.
void MGameEntryPanel::FlyTicketThen(engine::Component* from, std::function<void()> then) {
    if (_view && from != nullptr && _view->play_button && camera() != nullptr) {
        engine::Camera* cam = camera();
        const engine::Vector3 start = cam->WorldToScreenPoint(from->transform()->position());
        const engine::Vector3 end = cam->WorldToScreenPoint(_view->play_button->transform()->position());
        MTools::PlayFlyTicketEffect(start, end, _view->frame_rect.get(), this, cam,
                                    engine::Vector3(-180, 210, 0), engine::Vector3(180, -210, 0));
    }
    std::weak_ptr<VLogic> weak = weak_from_this();
    engine::Tweens::DelayedCall(
        kFlySeconds,
        [this, weak, then = std::move(then)] {
            // The weak pointer comes first because this may no longer exist. If the panel is gone,
            // then is not run: a ticket already charged stays covered by its unplayed-entry
            // record, and one from the video has not been charged yet.
            if (weak.expired() || isDestroyed()) return;
            if (_view) LevelPanelTools::Show(_view->play_effect, true);
            engine::Tweens::DelayedCall(
                kGlowSeconds,
                [this, weak, then] {
                    if (weak.expired() || isDestroyed()) return;
                    // Runs before the unlock, so the buttons stay disabled until the entry has
                    // been carried out.
                    then();
                    _paying = false;
                    SetButtonsActive(true);
                },
                true);
        },
        true);
}

// Tries the ways to pay in a fixed order: ticket, coins, sale, entry video, shop. At price 300
// with 1 ticket and 1000 coins the ticket goes and the coins stay; with no ticket and exactly 300
// coins the balance drops to 0 and the level starts at once.
void MGameEntryPanel::OnClickNextButton() {
    if (_paying) return;
    LevelPanelTools::DesignAtLevel(24, 42);
    LevelPanelTools::PlayClick();
    const auto archive = Archive();
    if (!archive || !_curLevelData) return;
    // Checked ahead of both payments, because a level whose layout is missing could not be played
    // after paying.
    if (const std::string missing = MLoadingPanel::MissingLayout(*_curLevelData); !missing.empty()) {
        V::LogError("level " + std::to_string(_curLevelData->index) + " names layout " + missing +
                    ", which the package does not hold; it is not started and nothing is paid");
        return;
    }
    const int32_t price = _curLevelData->entranceTicket;
    if (price != 0 && archive->GetItemNum(EItem::TICKET) >= 1) {
        _paying = true;
        SetButtonsActive(false);
        // The ticket is taken before KeepUnplayedEntry, whose SaveAll then stores the lower count
        // together with the record. Swapping the two would save a record for a payment not yet
        // made.
        archive->ModifyItemNum(EItem::TICKET, -1, false);
        KeepUnplayedEntry(EItem::TICKET, 1);
        SendResource("level_entry", std::to_string(_curLevelData->index), EItem::TICKET, -1);
        engine::Analytics::ResourceEvent(engine::ResourceFlow::Sink, "Ticket", 1, "LevelEntry",
                                         "TicketLevelEntry");
        engine::RectTransform* icon =
            _view ? (_basketLayout ? _view->h_ticket_icon : _view->v_ticket_icon).get() : nullptr;
        if (_view)
            LevelPanelTools::Show(_basketLayout ? _view->h_ticket_effect : _view->v_ticket_effect, true);
        FlyTicketThen(icon, [this] { EntryGame(); });
        return;
    }
    // A free level passes here too, even with no coins, since 0 >= 0. It is charged nothing and
    // leaves no unplayed-entry record, but is still reported with an amount of 0.
    if (archive->GetItemNum(EItem::GOLD) >= price) {
        if (price > 0) {
            archive->ModifyItemNum(EItem::GOLD, -price, false);
            KeepUnplayedEntry(EItem::GOLD, price);
        }
        SendResource("level_entry", std::to_string(_curLevelData->index), EItem::GOLD, -price);
        engine::Analytics::ResourceEvent(engine::ResourceFlow::Sink, "Gold", static_cast<float>(price),
                                         "LevelEntry", "LevelEntry");
        EntryGame();
        return;
    }
    // Short of coins: a sale, then the entry video, then the shop.
    const auto sales = V::Module<MSaleModule>();
    if (sales) {
        // The sale rules are fed the player's current count of each of these items before asking
        // whether a sale should open. If one opens, the click ends there with nothing paid and the
        // dialog still up.
        for (EItem item : {EItem::GOLD, EItem::WILD_POKER, EItem::ADD_FIVE_POKER, EItem::UNDO_PROP}) {
            sales->JudgeSaleOrNot(3, {static_cast<int32_t>(item), archive->GetItemNum(item)}, 3);
        }
        if (const auto sale = sales->JudgeOpenSalePanel()) {
            sales->OpenSalePanel(sale, ESalePanelOpenType::AutoPopUp);
            return;
        }
    }
    const auto videos = V::Module<MIncentiveVideoModule>();
    const auto offer = videos ? videos->PopUpTypeVideo(kEntryVideo) : std::nullopt;
    const auto ui = V::UIModule();
    if (offer && ui) {
        // The video window may call back after this dialog is gone, so the callback holds a weak
        // pointer and its own copy of the reward.
        std::weak_ptr<VLogic> weak = weak_from_this();
        const std::vector<int32_t> reward = offer->award;
        std::function<void()> onReward = [this, weak, reward] {
            if (!weak.expired() && !isDestroyed()) OnEntryVideoReward(reward);
        };
        std::function<void()> onClick = [] {
            engine::Analytics::DesignEvent("Incentive_Ads_Clicked:IA_Interface:EnterBattle_Ticket_1");
        };
        // These arguments go by position, so their order and types have to stay in step with what
        // the window reads.
        ui->OpenPanel<MIncentiveVideoWindowPanel>(
            false, nullptr,
            VArgs{kEntryVideo, offer->award, offer->information, offer->value, offer->path, onReward, onClick,
                  offer->group});
        engine::Analytics::DesignEvent("Incentive_Ads_Show:IA_Interface:EnterBattle_Ticket_1");
        return;
    }
    if (ui) {
        ui->ClosePanel<MGameEntryPanel>();
        ui->OpenPanel<MShopPanel>(false, nullptr, VArgs{ui->GetPanel(MHomeScreen::PanelType())});
    }
    // Reached only when neither a sale nor a video was offered, so the count covers just the
    // entries that ended at the shop.
    archive->setEntryShopPassive(archive->EntryShopPassive() + 1);
}

void MGameEntryPanel::OnEntryVideoReward(const std::vector<int32_t>& reward) {
    // The reward is a pair of item and count, for instance {TICKET, 1}. A shorter list or another
    // item is logged and grants nothing, and the video window is left open.
    if (reward.size() < 2 || reward[0] != static_cast<int32_t>(EItem::TICKET)) {
        V::LogError("incentive_video数据表可能有问题");
        return;
    }
    const auto archive = Archive();
    if (!archive) return;
    _paying = true;
    SetButtonsActive(false);
    if (const auto ui = V::UIModule()) ui->ClosePanel<MIncentiveVideoWindowPanel>();
    // The whole reward is credited now, and the entry's ticket is taken off only after the
    // animation. From 0 tickets a reward of 1 goes 0, 1, 0; a reward of 2 leaves one over. If the
    // dialog is destroyed in between, the player keeps the full reward.
    archive->ModifyItemNum(EItem::TICKET, reward[1], false);
    // The reward is the player's from now on, whatever happens to the process.
    archive->SaveAll();
    SendResource("reward_video", "1001", EItem::TICKET, reward[1]);
    engine::Analytics::ResourceEvent(engine::ResourceFlow::Source, "Ticket", static_cast<float>(reward[1]),
                                     "IncentiveAds", "EntryAdsReward");
    engine::Analytics::DesignEvent("Incentive_Ads_Watched:IA_Interface:EnterBattle_Ticket_1");
    // The ticket flies from the level picture here, as the badge icon that OnClickNextButton uses
    // is hidden when the player had no ticket.
    FlyTicketThen(_view ? _view->level_picture.get() : nullptr, [this] {
        if (const auto held = Archive()) {
            held->ModifyItemNum(EItem::TICKET, -1, false);
            KeepUnplayedEntry(EItem::TICKET, 1);
        }
        engine::Analytics::ResourceEvent(engine::ResourceFlow::Sink, "Ticket", 1, "LevelEntry",
                                         "TicketLevelEntry");
        EntryGame();
    });
}

// Call it right after the deduction. The record holds level, item and amount, so 300 coins paid
// for level 37 are kept as {37, GOLD, 300}. Without an archive or level row nothing is recorded or
// saved.
void MGameEntryPanel::KeepUnplayedEntry(EItem item, int32_t num) {
    const auto archive = Archive();
    if (!archive || !_curLevelData) return;
    // The payment and what it buys are saved together: the record goes once the level is dealt,
    // and a launch that still finds it gives the payment back.
    archive->setUnplayedEntry({_curLevelData->index, static_cast<int32_t>(item), num});
    archive->SaveAll();
}

// Does the bookkeeping first and switches panels last. It takes no payment itself, so callers must
// have settled the price before they get here.
void MGameEntryPanel::EntryGame() {
    if (const auto ads = V::Module<MIntestitialAdModule>()) {
        ads->_homeHoldOnSecond = 0;
        ads->_isHomeHoldOnOpen = true;
    }
    const auto ui = V::UIModule();
    if (ui) {
        ui->ClosePanel(MHomeScreen::ProductUnlockedPanelType());
        ui->ClosePanel<MSevenDayLoginPanel>();
    }
    if (const auto note = RequiredModule<MZuvuNoteModule>())
        note->AddZuvuNoteActiveData(EZuvuNoteTaskDataType::EntryLevelNum, 1);
    if (const auto archive = Archive()) {
        // Entry EntryLevelNum of the day's pass counters.
        ZuvuNoteDailyStruct daily = archive->currentZuvuNoteDailyTaskStruct();
        const auto slot = static_cast<size_t>(EZuvuNoteTaskDataType::EntryLevelNum);
        // The counter list may be shorter than the enum; a missing slot is skipped. The struct is
        // a local copy, so the raised count has to be written back to the archive.
        if (slot < daily._task_data_list.size()) {
            ++daily._task_data_list[slot];
            archive->setCurrentZuvuNoteDailyTaskStruct(daily);
        }
    }
    // Set before the background and loading panels open, so code that runs during their opening
    // already sees the flag.
    if (const auto levels = RequiredModule<MLevelModule>()) levels->isGoToGame = true;
    if (!ui) return;
    // The new panels are opened before the home screen and this dialog are closed, so the dialog's
    // own teardown comes at the very end.
    ui->OpenPanel<MGameBgPanel>();
    ui->OpenPanel<MLoadingPanel>();
    ui->ClosePanel(MHomeScreen::PanelType(), true);
    ui->ClosePanel<MGameEntryPanel>();
}

void MGameEntryPanel::OnTicketChange(EItem item, int32_t old, int32_t now) {
    if (item != EItem::TICKET || !_view) return;
    // Both labels are updated, including the one in the hidden layout, so this handler needs no
    // knowledge of which layout is in use.
    for (const auto* label : {&_view->v_ticket_text, &_view->h_ticket_text}) {
        if (*label) MTools::CoinTextRollAnim(label->get(), old, now, 0.25f, 5);
    }
}

void MGameEntryPanel::OnClickCloseButton() {
    LevelPanelTools::PlayClick();
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MGameEntryPanel>();
    // Open closed the home screen, so leaving the dialog has to bring it back.
    ui->OpenPanel(MHomeScreen::PanelType());
}

void MGameEntryPanel::OnClickHelpButton() {
    // The dialog is not closed here: the help panel does that in its own Open.
    if (const auto ui = V::UIModule()) ui->OpenPanel<MGameEntryHelpPanel>();
}

void MGameEntryPanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    // Dropped first, so a ticket change during closing no longer starts a roll on the labels. The
    // parts are then destroyed before the base class closes the panel.
    _ticketSubscription.Reset();
    if (_view) LevelPanelTools::Show(_view->reward_effect, false);
    ClearParts();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

// Returns the widgets to the state InitActivity expects: frame centred at full size, vertical
// layout on, horizontal layout and basket strip area off. InitActivity changes them only when the
// basket is open, so without this reset an opening after the event would keep the basket layout.
// The ticket and play effects are switched off here as well, ready for the next payment.
void MGameEntryPanel::Closed() {
    if (_view) {
        LevelPanelTools::Show(_view->v_ticket_effect, false);
        LevelPanelTools::Show(_view->h_ticket_effect, false);
        LevelPanelTools::Show(_view->play_effect, false);
        if (_view->frame_rect) {
            engine::Vector3 at = _view->frame_rect->localPosition();
            at.x = 0;
            _view->frame_rect->setLocalPosition(at);
            _view->frame_rect->setLocalScale(engine::Vector3::one());
        }
        LevelPanelTools::Show(_view->activity_rect, false);
        LevelPanelTools::Show(_view->v_layout, true);
        LevelPanelTools::Show(_view->h_layout, false);
    }
    MPanel::Closed();
}

}  // namespace Lurix
