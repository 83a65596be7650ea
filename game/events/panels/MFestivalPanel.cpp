// The Festival event.
#include "game/events/panels/MFestivalPanel.h"

#include "engine/assets/AssetTypes.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/base/records/EventMissions.h"
#include "game/base/records/LevelRecords.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/events/MFestivalModule.h"
#include "game/events/panels/MFestivalHelpPanel.h"
#include "game/events/panels/MFestivalItem.h"
#include "game/events/tables/FestivalSheetData.h"

namespace Lurix {

// Supplies the shared event mission screen with what is particular to the Festival event: its
// module, its price for a level, its texts and its rows. State of the event lives in the Festival
// module, and items and mission records in the archive module; the overrides read them anew on
// each call and cope with a missing Festival module. A Play is paid by PayForPlay, which notes
// what it took so that RefundPlay can return exactly that. Claims and purchases come back from the
// rows through the public methods, which redraw counts and red dots.
ENGINE_TYPE_DEFINE(MFestivalPanel, "Lurix.MFestivalPanel")

MFestivalPanel::MFestivalPanel()
    : MEventMissionPanel("festival_panel", engine::Color(62 / 255.0f, 18 / 255.0f, 172 / 255.0f)) {}

void MFestivalPanel::DoStart() {
    // The module is taken before the base start, so that an override called from there already
    // finds it; with a null module the event would count as closed.
    TakeModules();
    MEventMissionPanel::DoStart();
}

void MFestivalPanel::TakeModules() {
    _festivalModule = V::Module<MFestivalModule>();
}

std::vector<std::string> MFestivalPanel::RowComponents() const {
    return {MFestivalItem::kTemplateName, MFestivalEggItem::kTemplateName};
}

bool MFestivalPanel::EventIsOpen() {
    return _festivalModule && _festivalModule->festivalIsOpen();
}
bool MFestivalPanel::InitEventChapter() {
    return _festivalModule && _festivalModule->InitFestival();
}
bool MFestivalPanel::HasChapter() const {
    return _festivalModule && _festivalModule->curRowData();
}
int32_t MFestivalPanel::NextMissionTime() {
    return _festivalModule ? _festivalModule->GetNextMissionTime() : 0;
}
int64_t MFestivalPanel::PeriodStartTicks() const {
    return _archiveModule ? _archiveModule->firstOpenFestivalDateTime().ticks() : 0;
}
bool MFestivalPanel::MissionsAllFinished() const {
    // A missing module counts as all missions finished, while the neighbouring queries answer
    // false or 0.
    return !_festivalModule || _festivalModule->IsFestivalMissionFinish();
}
bool MFestivalPanel::ShopCanExchange() const {
    return _festivalModule && _festivalModule->IsShopCanExchange();
}
int32_t& MFestivalPanel::PlayTime() {
    // The caller gets a reference and may write through it, so a real variable is needed even
    // without the module. With the module, the value is the module's own and is shared with its
    // other users; the fallback lives and ends with this panel.
    return _festivalModule ? _festivalModule->festival_time : _playTimeFallback;
}
bool& MFestivalPanel::IsLoadAssets() {
    return _festivalModule ? _festivalModule->isLoadAssets : _loadFallback;
}
ELevel MFestivalPanel::Ladder() const {
    return ELevel::FestivalLevels;
}

void MFestivalPanel::OpenHelp() {
    if (const auto ui = V::UIModule()) ui->OpenPanel<MFestivalHelpPanel>();
}

void MFestivalPanel::CloseSelf() {
    if (const auto ui = V::UIModule()) ui->ClosePanel<MFestivalPanel>();
}

void MFestivalPanel::OnClickRebornQuest() {
    ShowLevelTab();
}

// Takes one ticket if the level has a price and a ticket is owned, otherwise the price in coins.
// With price 100 and 2 tickets, one ticket goes and the coins stay; with no ticket and 80 coins,
// the shop opens and the result is false. A price of 0 takes nothing and still returns true.
// _archiveModule and _curLevelData must be set before the call.
bool MFestivalPanel::PayForPlay() {
    MArchiveModule& a = *_archiveModule;
    const int32_t price = _curLevelData->entranceTicket;
    // Cleared before any exit, so a refused or free Play leaves nothing from an earlier one to
    // refund.
    _paidCount = 0;
    if (price != 0 && a.GetItemNum(EItem::TICKET) >= 1) {
        a.ModifyItemNum(EItem::TICKET, -1, false);
        _paidItem = EItem::TICKET;
        _paidCount = 1;
        return true;
    }
    if (a.GetItemNum(EItem::GOLD) < price) {
        OpenShopForPlay();
        return false;
    }
    if (price > 0) {
        a.ModifyItemNum(EItem::GOLD, -price, false);
        _paidItem = EItem::GOLD;
        _paidCount = price;
    }
    return true;
}

// Gives back the item and count noted by PayForPlay. The count is then zeroed, so a second call
// returns nothing more.
void MFestivalPanel::RefundPlay() {
    if (_paidCount > 0 && _archiveModule) _archiveModule->ModifyItemNum(_paidItem, _paidCount, false);
    _paidCount = 0;
}

void MFestivalPanel::UpdateLanguage() {
    FestivalPanelView* v = view();
    if (!_festivalModule || !v) return;
    // The chapter may not be chosen yet when texts are set, so it is initialised here and read
    // again below.
    if (!_festivalModule->curRowData()) _festivalModule->InitFestival();
    const auto text = [](int32_t key) { return VTools::GetLanguageText(key); };
    SetText(v->reborn_quest_text_label, text(kLevelTabText));
    SetText(v->easter_note_text_label, text(kMissionsTabText));
    SetText(v->egg_shop_text_label, text(kShopTabText));
    SetText(v->eggs_help_text_label, text(kHelpText));
    SetText(v->comming_soon_text_label, text(kComingSoonText));
    if (_archiveModule)
        SetText(v->play_text_label,
                text(kPlayText) + " " + std::to_string(_archiveModule->festivalDisplayLevel()));
    // Without a chapter (the event never ran) the chapter texts stay empty; the panel leaves on
    // its first frame.
    const auto& chapter = _festivalModule->curRowData();
    const std::string stage = chapter ? VTools::GetLanguageText(kStageText, chapter->index) : std::string();
    SetText(v->stage_text_label, stage);
    SetText(v->easter_note_title_text_label, stage);
    SetText(v->level_text_label, chapter ? text(chapter->name) : std::string());
}

void MFestivalPanel::ShowLevelPage() {
    FestivalPanelView* v = view();
    if (!v || !_archiveModule) return;
    MArchiveModule& a = *_archiveModule;
    SetText(v->reborn_quest_coin_label, MTools::CoinTextConversion(a.GetItemNum(EItem::GOLD)));
    Show(v->play_button, _curLevelData != nullptr);
    if (_curLevelData) {
        const int32_t price = _curLevelData->entranceTicket;
        const int32_t tickets = a.GetItemNum(EItem::TICKET);
        // This is the same test as in PayForPlay and must change with it, or the button would show
        // one price and take another. With price 100 and 3 tickets the label reads 3, the tickets
        // owned; without tickets it reads 100, the coins asked.
        const bool byTicket = price != 0 && tickets >= 1;
        if (v->retry_cost_img_image) {
            if (engine::Sprite* sprite = GetSprite(byTicket ? "img_ticket_1" : "img_coin"))
                v->retry_cost_img_image->setSprite(sprite->uiSprite());
        }
        SetText(v->retry_cost_coin_label, std::to_string(byTicket ? tickets : price));
    }
    // The layouts are rebuilt after the icon and labels have their new content, since their sizes
    // can depend on it.
    Rebuild(v->retry_cost_rect.get());
    Rebuild(v->reborn_quest_coin_bg_rect.get());
}

void MFestivalPanel::BuildMissionRows() {
    FestivalPanelView* v = view();
    if (!v || !v->content_rect || !_archiveModule) return;
    for (const auto& record : _archiveModule->festivalTaskData.dynamicDataList) {
        // Finished missions get no row; the others keep the order of the archive's list.
        if (!record || record->isFinished()) continue;
        AddRow(std::make_shared<MFestivalItem>(v->content_rect->sceneObject(), record->row(), false, record));
    }
}

void MFestivalPanel::BuildShopRows() {
    FestivalPanelView* v = view();
    if (!v || !v->content_rect || !_archiveModule) return;
    for (const auto& row : V::SheetData<Festival_shopSheetData>()->rows()) {
        if (!row) continue;
        // A card back already owned is not sold again.
        if (row->itemType == 2 && !row->item.empty() && _archiveModule->GetPokerBackStyleIsHave(row->item[0]))
            continue;
        AddRow(std::make_shared<MFestivalItem>(v->content_rect->sceneObject(), row, true, nullptr));
    }
}

std::vector<MFestivalItem*> MFestivalPanel::festivalItems() const {
    return RowsAs<MFestivalItem>();
}

void MFestivalPanel::RowEntrance(MPoolUIComponent* row) {
    // The cast lets a row of another type pass without effect.
    if (auto* item = dynamic_cast<MFestivalItem*>(row)) item->OnClickTaskButton();
}

void MFestivalPanel::UpdateWarns() {
    SetShopButtonWarn();
    SetEaserNoteButtonWarn();
}

void MFestivalPanel::SetShopButtonWarn() {
    ShowShopWarn();
}

void MFestivalPanel::SetEaserNoteButtonWarn() {
    if (_view && _archiveModule) Show(_view->easter_note_warn_image, _archiveModule->isNewTask());
}

void MFestivalPanel::UpdateItemShopButtonStatus() {
    DisableUnaffordableRows<MFestivalItem>();
}

void MFestivalPanel::UpdateEggNum() {
    ShowShopCount();
}

void MFestivalPanel::RollItemNum() {
    if (_view) RollCurrency(_view->easter_note_egg_num_label.get());
}

// The template argument chooses the egg as the flying piece; the egg's own callback leads back to
// RollItemNum.
void MFestivalPanel::ObtainEggAnim(MFestivalItem* item, const engine::Vector3& startPos) {
    FlyCurrency<MFestivalEggItem>(item, startPos);
}

}  // namespace Lurix
