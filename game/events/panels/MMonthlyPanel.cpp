// The Monthly event.
#include "game/events/panels/MMonthlyPanel.h"

#include <algorithm>

#include "engine/device/Analytics.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/core/VRequiredModule.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MFeatureModules.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/records/EventMissions.h"
#include "game/base/records/EventRecords.h"
#include "game/base/records/LevelRecords.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/events/MMonthlyModule.h"
#include "game/events/panels/MMonthlyHelpPanel.h"
#include "game/events/panels/MMonthlyItem.h"
#include "game/events/tables/MonthlySheetData.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/panels/MIncentiveVideoWindowPanel.h"

namespace Lurix {

// Supplies the shared event mission screen with what is particular to the Monthly event: levels
// paid with energy that refills over time, monthly tasks and a shop with limited stock. Countdowns
// and chapters come from the Monthly module, items and stock from the archive module. PayForPlay
// takes the energy or offers a rewarded video for it; RefundPlay can undo the payment, and
// AfterPlayStarted starts the refill clock when needed. Lists are sorted here before rows are
// made, while each row works out its own look.
ENGINE_TYPE_DEFINE(MMonthlyPanel, "Lurix.MMonthlyPanel")

MMonthlyPanel::MMonthlyPanel()
    : MEventMissionPanel("monthly_panel", engine::Color(156 / 255.0f, 65 / 255.0f, 65 / 255.0f)) {}

void MMonthlyPanel::DoStart() {
    // The module comes before the base start, so that overrides called from there find it and do
    // not report a closed event.
    TakeModules();
    MEventMissionPanel::DoStart();
}

void MMonthlyPanel::TakeModules() {
    _monthlyModule = V::Module<MMonthlyModule>();
}

// Shows the two largest useful units and drops the rest. 90061 seconds are 1 day, 1 hour, 1 minute
// and 1 second, and give days and hours; 12300 seconds give 3 hours and 25 minutes. A time already
// past counts as 0.
std::string MMonthlyPanel::MonthLeftText(int32_t seconds) {
    const auto parts = MTools::TimeFormatToDHMS(std::max(seconds, 0));
    return parts[0] >= 1 ? Two(parts[0]) + "d " + Two(parts[1]) + "h"
                         : Two(parts[1]) + "h " + Two(parts[2]) + "m";
}

std::string MMonthlyPanel::RefillText(int32_t seconds) {
    const auto parts = MTools::TimeFormatToMS(std::max(seconds, 0));
    return Two(parts[0]) + "m " + Two(parts[1]) + "s";
}

// Splits the time as MonthLeftText does, but puts no space between the two units.
std::string MMonthlyPanel::NextTasksText(int32_t seconds) {
    const auto parts = MTools::TimeFormatToDHMS(std::max(seconds, 0));
    return parts[0] >= 1 ? Two(parts[0]) + "d" + Two(parts[1]) + "h"
                         : Two(parts[1]) + "h" + Two(parts[2]) + "m";
}

// Gives an offer's place in the shop list, lower groups first; the order of the tests matters. A
// card back in stock is 1 even when locked or too dear. Any other offer below its unlock level is
// 4, even when sold out, and an unlocked one without stock is 5. The rest are 2 if the seeds
// suffice and 3 if not: 50 seeds against a price of 80 give 3.
int32_t MMonthlyPanel::ShopGroup(bool cardBack, int32_t stock, int32_t level, int32_t unlock, int32_t seeds,
                                 int32_t price) {
    if (cardBack && stock >= 1) return 1;
    if (level < unlock) return 4;
    if (stock < 1) return 5;
    return seeds >= price ? 2 : 3;
}

std::vector<std::string> MMonthlyPanel::RowComponents() const {
    return {MMonthlyItem::kTemplateName, MMonthlyEnergyItem::kTemplateName};
}

bool MMonthlyPanel::EventIsOpen() {
    return _monthlyModule && _monthlyModule->monthlyIsOpen();
}
bool MMonthlyPanel::InitEventChapter() {
    return _monthlyModule && _monthlyModule->InitMonthly();
}
bool MMonthlyPanel::HasChapter() const {
    return _monthlyModule && _monthlyModule->curLevelRowData();
}
int32_t MMonthlyPanel::NextMissionTime() {
    return _monthlyModule ? _monthlyModule->GetNextMissionTime() : 0;
}
int64_t MMonthlyPanel::PeriodStartTicks() const {
    return _archiveModule ? _archiveModule->firstOpenMonthlyDateTime().ticks() : 0;
}
bool MMonthlyPanel::MissionsAllFinished() const {
    return !_monthlyModule || _monthlyModule->IsMonthlyMissionFinish();
}
bool MMonthlyPanel::ShopCanExchange() const {
    return _monthlyModule && _monthlyModule->IsShopCanExchange();
}
// Returns a reference the caller may write through, so the panel's own variable stands in when
// there is no module.
int32_t& MMonthlyPanel::PlayTime() {
    return _monthlyModule ? _monthlyModule->monthly_time : _playTimeFallback;
}
bool& MMonthlyPanel::IsLoadAssets() {
    return _monthlyModule ? _monthlyModule->isLoadAssets : _loadFallback;
}
ELevel MMonthlyPanel::Ladder() const {
    return ELevel::MonthlyLevels;
}

void MMonthlyPanel::OpenHelp() {
    if (const auto ui = V::UIModule()) ui->OpenPanel<MMonthlyHelpPanel>();
}

void MMonthlyPanel::CloseSelf() {
    if (const auto ui = V::UIModule()) ui->ClosePanel<MMonthlyPanel>();
}

void MMonthlyPanel::OnOpening() {
    // The field belongs to the shared statistics module, so the value outlasts this panel until
    // something sets it again.
    if (const auto stats = V::Module<MStatisticsModule>()) stats->purchase_pos = "side_level";
}

void MMonthlyPanel::OnClickRebornQuest() {
    ShowLevelTab();
}

// --- Play by energy ---

bool MMonthlyPanel::PayForPlay() {
    // Needs _archiveModule and _curLevelData to be set. With price 5 and 12 energy, 7 remain and 5
    // are noted for RefundPlay. With 3 energy nothing is taken, the player is offered more, and
    // false is returned.
    MArchiveModule& a = *_archiveModule;
    const int32_t price = _curLevelData->entranceTicket;
    // Cleared first, so that a refused Play cannot refund the energy of an earlier one.
    _paidEnergy = 0;
    if (a.GetItemNum(EItem::ENERGY) < price) {
        OfferEnergy();
        return false;
    }
    a.ModifyItemNum(EItem::ENERGY, -price, false);
    _paidEnergy = price;
    return true;
}

// Returns what PayForPlay noted and zeroes it, so a repeated call adds nothing.
void MMonthlyPanel::RefundPlay() {
    if (_paidEnergy > 0 && _archiveModule) _archiveModule->ModifyItemNum(EItem::ENERGY, _paidEnergy, false);
    _paidEnergy = 0;
}

// Opens a video window that pays energy, or the shop if there is no video offer or no UI module.
// The Play that led here has already been refused, and the reward handler adds energy without
// starting the level.
void MMonthlyPanel::OfferEnergy() {
    const auto videos = V::Module<MIncentiveVideoModule>();
    const auto offer = videos ? videos->PopUpTypeVideo(kEnergyVideo) : std::nullopt;
    const auto ui = V::UIModule();
    if (!offer || !ui) {
        OpenShopForPlay();
        return;
    }
    // Each offer gets a new number, and the latest is the pending one. If offer 1 is left open and
    // offer 2 is made, a late reward for 1 no longer matches and pays nothing.
    const uint32_t id = ++_videoOffer;
    _pendingVideo = id;
    // The callback can outlive the panel, so it holds a weak pointer, which does not keep the
    // panel alive. The pointer is tested first, because isDestroyed is itself a call on the panel.
    std::weak_ptr<VLogic> weak = weak_from_this();
    const std::vector<int32_t> award = offer->award;
    std::function<void()> onReward = [this, weak, id, award] {
        if (!weak.expired() && !isDestroyed()) OnEnergyVideo(id, award);
    };
    std::function<void()> onConfirm = [] {
        engine::Analytics::DesignEvent("Incentive_Ads_Clicked:IA_Battle:NoHand_WildCard_1");
    };
    ui->OpenPanel<MIncentiveVideoWindowPanel>(
        false, nullptr,
        VArgs{kEnergyVideo, offer->award, offer->information, offer->value, offer->path, onReward, onConfirm,
              offer->group});
    engine::Analytics::DesignEvent("Incentive_Ads_Show:IA_Battle:NoHand_WildCard_1");
}

void MMonthlyPanel::OnEnergyVideo(uint32_t offer, const std::vector<int32_t>& award) {
    // Only the video this panel asked for pays, and only once.
    if (offer == 0 || offer != _pendingVideo || !_archiveModule) return;
    // Cleared before the award is checked, so an offer with a malformed award is used up as well.
    _pendingVideo = 0;
    // The award must be exactly an item and a count, with energy as the item and a count above 0.
    // A pair of ENERGY and 5 adds 5; anything else is logged as a table problem and adds nothing.
    if (award.size() != 2 || award[0] != static_cast<int32_t>(EItem::ENERGY) || award[1] <= 0) {
        V::LogError("incentive_video数据表可能有问题");
        return;
    }
    _archiveModule->ModifyItemNum(EItem::ENERGY, award[1], false);
}

// Counts the paid entry in three places: the archive's monthly number, the note module if present,
// and the daily task record.
void MMonthlyPanel::AfterPlayPaid() {
    MArchiveModule& a = *_archiveModule;
    a.setMonthlyEntryGameNum(a.monthlyEntryGameNum() + 1);
    if (const auto note = RequiredModule<MNotePass>())
        note->AddZuvuNoteActiveData(EZuvuNoteTaskDataType::EntryLevelNum, 1);
    // The daily record is a local value, so the raised counter has to be set back into the
    // archive. The slot is checked against the list's size, because a shorter list would be
    // written past its end.
    ZuvuNoteDailyStruct daily = a.currentZuvuNoteDailyTaskStruct();
    const auto slot = static_cast<size_t>(EZuvuNoteTaskDataType::EntryLevelNum);
    if (slot < daily._task_data_list.size()) {
        ++daily._task_data_list[slot];
        a.setCurrentZuvuNoteDailyTaskStruct(daily);
    }
}

// The clock starts only if the flag says it is stopped and the energy is below the maximum. With a
// maximum of 30, a Play for 5 from 35 leaves 30 and the flag stays; the next one leaves 25 and
// starts the clock. Later Plays find the flag cleared and do not restart the time already running.
void MMonthlyPanel::AfterPlayStarted() {
    MArchiveModule& a = *_archiveModule;
    // Energy taken from a full stock: the refill clock starts now.
    if (_monthlyModule && a.GetItemNum(EItem::ENERGY) < _monthlyModule->maxEnergy() &&
        _monthlyModule->isCountDownLock) {
        a.setEnergyCountDownBeginDateTime(a.currentLocalDT());
        _monthlyModule->isCountDownLock = false;
    }
    // The energy spent is reported as a negative amount. _curLevelData must still be the level
    // that was paid for.
    if (const auto stats = V::Module<MStatisticsModule>())
        stats->SendResourceEvent("level_entry", std::to_string(_curLevelData->index),
                                 static_cast<int32_t>(EItem::ENERGY), -_curLevelData->entranceTicket, {});
}

// --- texts and pages ---

void MMonthlyPanel::UpdateLanguage() {
    MonthlyPanelView* v = view();
    if (!_monthlyModule || !v) return;
    // Texts may be set before a chapter is chosen, so one is initialised here and read again
    // below.
    if (!_monthlyModule->curLevelRowData()) _monthlyModule->InitMonthly();
    const auto text = [](int32_t key) { return VTools::GetLanguageText(key); };
    SetText(v->reborn_quest_text_label, text(kLevelTabText));
    SetText(v->easter_note_text_label, text(kMissionsTabText));
    SetText(v->egg_shop_text_label, text(kShopTabText));
    SetText(v->eggs_help_text_label, text(kHelpText));
    SetText(v->comming_soon_text_label, text(kComingSoonText));
    if (_archiveModule)
        SetText(v->play_text_label,
                text(kPlayText) + " " + std::to_string(_archiveModule->festivalDisplayLevel()));
    const auto& chapter = _monthlyModule->curLevelRowData();
    // No current level means the end of the ladder text. With a level but no chapter the label
    // keeps its earlier text.
    if (!_curLevelData) {
        SetText(v->stage_text_label, text(kLadderDoneText));
    } else if (chapter) {
        SetText(v->stage_text_label, text(chapter->name));
    }
    // Tasks follow a row of their own, separate from the level chapter, so the stage number is
    // taken from there.
    if (const auto& tasks = _monthlyModule->curTaskRowData())
        SetText(v->easter_note_title_text_label, VTools::GetLanguageText(kStageText, tasks->index));
}

// A negative countdown leaves the label as it was, and 0 is still written. Whether the box shows
// depends on the energy alone: it is hidden at the maximum or above.
void MMonthlyPanel::ShowRefill() {
    MonthlyPanelView* v = view();
    if (!v || !_monthlyModule || !_archiveModule) return;
    const int32_t s = _monthlyModule->CountDownEnergy();
    if (s >= 0) SetText(v->restore_energy_text_label, RefillText(s));
    Show(v->restore_energy_bg_rect, _archiveModule->GetItemNum(EItem::ENERGY) < _monthlyModule->maxEnergy());
}

void MMonthlyPanel::ShowLevelPage() {
    MonthlyPanelView* v = view();
    if (!v || !_archiveModule) return;
    UpdateEnergyNum();
    Show(v->play_button, _curLevelData != nullptr);
    if (_curLevelData) SetText(v->retry_cost_coin_label, std::to_string(_curLevelData->entranceTicket));
    ShowRefill();
    // Rebuilt after the texts above and ShowRefill, since the layouts can depend on label widths
    // and on what is visible.
    Rebuild(v->reborn_quest_coin_bg_rect.get());
    Rebuild(v->restore_energy_bg_rect.get());
}

void MMonthlyPanel::UpdateEnergyNum() {
    if (MonthlyPanelView* v = view(); v && _archiveModule)
        SetText(v->reborn_quest_coin_label, std::to_string(_archiveModule->GetItemNum(EItem::ENERGY)));
}

void MMonthlyPanel::OnSixtiethFrame() {
    MonthlyPanelView* v = view();
    if (!v || !_monthlyModule) return;
    // A negative value means no countdown to show, so the box is hidden outright and the energy is
    // not consulted.
    if (_monthlyModule->CountDownEnergy() >= 0) {
        ShowRefill();
    } else {
        Show(v->restore_energy_bg_rect, false);
    }
    // On this screen level_text_label carries the time left in the month, which is why
    // UpdateLanguage does not set it.
    SetText(v->level_text_label,
            VTools::GetLanguageText(kMonthLeftText) + MonthLeftText(_monthlyModule->CountDownMonthlyTime()));
}

void MMonthlyPanel::AfterCountdown() {
    MonthlyPanelView* v = view();
    if (!v || !_monthlyModule) return;
    SetText(v->easter_note_refresh_time_label,
            VTools::GetLanguageText(kNextTasksText) +
                NextTasksText(_monthlyModule->CountDownMonthlyMissionTime()));
    Rebuild(v->easter_note_refresh_time_bg_rect.get());
}

// Energy is drawn at once from the new value. For seeds just the count before the change is kept;
// drawing is left to UpdateEggNum and RollItemNum.
void MMonthlyPanel::OnItemChange(EItem key, int32_t old, int32_t now) {
    MonthlyPanelView* v = view();
    if (key == EItem::ENERGY && v) SetText(v->reborn_quest_coin_label, std::to_string(now));
    if (key == EItem::HALCY_SEED) _item_old_num = old;
}

void MMonthlyPanel::OnTabShown(ETab tab) {
    MonthlyPanelView* v = view();
    if (tab == ETab::Level || !v || !v->content_rect || !rectTransform()) return;
    // The rows stand centred in the panel whatever the list's own width.
    engine::Vector2 at = v->content_rect->anchoredPosition();
    // Half the list's width less half the panel's: a list of 1000 in a panel of 1200 is set to x =
    // -100. The y position is kept, so the scroll offset in that direction is not lost.
    at.x = v->content_rect->rect().width / 2 - rectTransform()->rect().width / 2;
    v->content_rect->setAnchoredPosition(at);
}

// --- rows ---

void MMonthlyPanel::BuildMissionRows() {
    MonthlyPanelView* v = view();
    if (!v || !v->content_rect || !_archiveModule) return;
    // The open records are gathered in a separate list, so sorting leaves the archive's own order
    // alone.
    std::vector<std::shared_ptr<MMonthlyMissionDynamicData>> records;
    for (const auto& record : _archiveModule->monthlyTaskData.dynamicDataList) {
        if (record && !record->isFinished()) records.push_back(record);
    }
    // Missions to claim first.
    std::stable_sort(records.begin(), records.end(),
                     [](const auto& a, const auto& b) { return a->GetTaskStatus() > b->GetTaskStatus(); });
    // Names are given after the sort and count from 1, so they match the order on screen. Records
    // of equal status keep their archive order.
    int32_t position = 0;
    for (const auto& record : records) {
        auto row =
            std::make_shared<MMonthlyItem>(v->content_rect->sceneObject(), record->row(), false, record);
        if (row->sceneobject()) row->sceneobject()->setName(std::to_string(++position));
        AddRow(row);
    }
}

void MMonthlyPanel::BuildShopRows() {
    MonthlyPanelView* v = view();
    if (!v || !v->content_rect || !_archiveModule) return;
    MArchiveModule& a = *_archiveModule;
    // Stock, level and seeds are read once, so all offers are grouped by the same numbers.
    const MonthlyShopStructList stock = a.currentMonthlyShopList();
    const int32_t level = a.festivalCurLevel();
    const int32_t seeds = a.GetItemNum(EItem::HALCY_SEED);
    std::vector<std::pair<int32_t, std::shared_ptr<Monthly_shopRowData>>> listed;
    for (const auto& row : V::SheetData<Monthly_shopSheetData>()->rows()) {
        if (!row) continue;
        const MonthlyShopStruct entry = stock.GetDataByKey(row->key);
        // A row the month's stock does not hold yet is not sold.
        if (entry.data_key == 0) continue;
        // The price is the second number of needItem; a shorter list counts as price 0, which any
        // seed count of 0 or more can meet.
        const int32_t price = row->needItem.size() > 1 ? row->needItem[1] : 0;
        // Whether the offer is a card back is taken from the stock entry's type, not from the
        // sheet row.
        listed.emplace_back(ShopGroup(entry.type == 2, entry.exchange_num, level, row->unlock, seeds, price),
                            row);
    }
    // Sorts by group, then by key within a group: an offer of group 2 with key 9 stands before one
    // of group 3 with key 1.
    std::stable_sort(listed.begin(), listed.end(), [](const auto& x, const auto& y) {
        return x.first != y.first ? x.first < y.first : x.second->key < y.second->key;
    });
    // The group serves the order alone. The row checks unlock level and stock again in
    // InitShopItem, so the two tests must agree.
    for (const auto& [group, row] : listed)
        AddRow(std::make_shared<MMonthlyItem>(v->content_rect->sceneObject(), row, true, nullptr));
}

std::vector<MMonthlyItem*> MMonthlyPanel::monthlyItems() const {
    return RowsAs<MMonthlyItem>();
}

void MMonthlyPanel::RowEntrance(MPoolUIComponent* row) {
    if (auto* item = dynamic_cast<MMonthlyItem*>(row)) item->OnClickTaskButton();
}

void MMonthlyPanel::UpdateWarns() {
    SetShopButtonWarn();
    SetEaserNoteButtonWarn();
}

void MMonthlyPanel::SetShopButtonWarn() {
    ShowShopWarn();
}

void MMonthlyPanel::SetEaserNoteButtonWarn() {
    if (!_view || !_archiveModule) return;
    // Either reason lights the dot: a completed mission or new tasks. Without the module, new
    // tasks alone decide.
    Show(_view->easter_note_warn_image,
         (_monthlyModule && _monthlyModule->IsMissionComplete()) || _archiveModule->isNewTask());
}

void MMonthlyPanel::UpdateItemShopButtonStatus() {
    DisableUnaffordableRows<MMonthlyItem>();
}

void MMonthlyPanel::UpdateEggNum() {
    ShowShopCount();
}

void MMonthlyPanel::RollItemNum() {
    if (_view) RollCurrency(_view->easter_note_egg_num_label.get());
}

// Sends a seed from the claimed row; the callback of MMonthlyEnergyItem then calls RollItemNum.
void MMonthlyPanel::ObtainEggAnim(MMonthlyItem* item, const engine::Vector3& startPos) {
    FlyCurrency<MMonthlyEnergyItem>(item, startPos);
}

}  // namespace Lurix
