// The event ladder in its Valentine skin.
#include "game/events/panels/MActivityValentineLevelPanel.h"

#include "engine/anim/Tweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "game/base/MArchiveModule.h"
#include "game/base/records/LevelRecords.h"
#include "game/events/panels/ActivityViews.h"
#include "game/events/panels/MActivityLevelPage.h"
#include "game/events/tables/ChristmasSheetData.h"

namespace Lurix {

// Fills the gift tab of the ladder screen with four paid packs and two free gifts, and leaves the
// rest of the screen to the base class. InitMysteryGiftPanel reads the saved gift flags and from
// them sets the received marks, the click handlers, the badge and the cell order. ChooseGiftPage
// and AfterFreeGift read the same flags with the A/B team to pick which way the gift row scrolls.
// The widgets of this skin are reached through valentineView, whose result is checked for null
// before use.
ENGINE_TYPE_DEFINE(MActivityValentineLevelPanel, "Lurix.MActivityValentineLevelPanel")

ActivityValentineLevelView* MActivityValentineLevelPanel::valentineView() const {
    // Null when no view is set yet or when the view is of another skin, so callers test it before
    // touching a widget.
    return dynamic_cast<ActivityValentineLevelView*>(_view.get());
}

// Has to name the template of the same page class that MakePage builds.
std::string MActivityValentineLevelPanel::PageTemplate() const {
    return MActiValentineLevelPage::kTemplateName;
}

std::shared_ptr<MActivityLevelPage> MActivityValentineLevelPanel::MakePage(engine::SceneObject* parent,
                                                                           int32_t index) {
    return std::make_shared<MActiValentineLevelPage>(this, parent, index);
}

bool MActivityValentineLevelPanel::TeamB() const {
    // Without an archive, or with a tag other than TeamB, the player gets the first cell order.
    return _archiveModule && _archiveModule->eABTestTag() == EABTest::TeamB;
}

std::vector<int32_t> MActivityValentineLevelPanel::CellOrder(bool teamB) {
    if (teamB) return {4, 5, 6, 1, 2, 3};
    return {1, 2, 3, 4, 5, 6};
}

// Can run again after a purchase or a claim: the states are set afresh from the flags, and
// WireOnce keeps a button from carrying its handler twice.
void MActivityValentineLevelPanel::InitMysteryGiftPanel() {
    ActivityValentineLevelView* v = valentineView();
    if (!v || !_archiveModule) return;
    const ActivityValentineGiftStruct f = _archiveModule->activityPayGiftStruct();
    struct Pack {
        bool taken;
        engine::Button* button;
        engine::RectTransform* received;
        void (MActivityLevelPanel::*handler)();
    } packs[] = {
        {f.gift_1, v->gift_1_button.get(), v->gift_1_received_rect.get(),
         &MActivityLevelPanel::OnClickGift_1},
        {f.gift_2, v->gift_2_button.get(), v->gift_2_received_rect.get(),
         &MActivityLevelPanel::OnClickGift_2},
        {f.gift_3, v->gift_3_button.get(), v->gift_3_received_rect.get(),
         &MActivityLevelPanel::OnClickGift_3},
        {f.gift_4, v->gift_4_button.get(), v->gift_4_received_rect.get(),
         &MActivityLevelPanel::OnClickGift_4},
    };
    for (const Pack& pack : packs) {
        ShowReceived(pack.button, pack.received, pack.taken);
        // A taken pack gets a null handler, which leaves its button unwired.
        WireOnce(pack.button, pack.taken ? nullptr : pack.handler);
    }
    const auto badge = [v](bool shown) {
        if (v->gift_tab_badge_image) v->gift_tab_badge_image->sceneObject()->SetActive(shown);
    };
    // The first free gift is earned by packs 1 and 2 together. With gift_1 set and gift_2 not, a
    // tap opens the explaining dialog instead of giving the reward; once both are set, the tap
    // claims it.
    ShowReceived(v->gift_free_button.get(), v->gift_free_received_rect.get(), f.gift_free);
    if (!f.gift_free) {
        badge(true);
        WireOnce(v->gift_free_button.get(), f.gift_1 && f.gift_2
                                                ? &MActivityLevelPanel::OnClickGiftFree
                                                : &MActivityLevelPanel::OnClickGiftFreeDialog);
    } else {
        WireOnce(v->gift_free_button.get(), nullptr);
    }
    // The second free gift follows the same rule with packs 3 and 4. The dialog handler is
    // virtual, so the call through the member pointer lands in this class's override.
    ShowReceived(v->gift_free2_button.get(), v->gift_free2_received_rect.get(), f.gift_free2);
    if (!f.gift_free2) {
        badge(true);
        WireOnce(v->gift_free2_button.get(), f.gift_3 && f.gift_4
                                                 ? &MActivityLevelPanel::OnClickGiftFreeWild
                                                 : static_cast<void (MActivityLevelPanel::*)()>(
                                                       &MActivityLevelPanel::OnClickGiftFreeDialogWild));
    } else {
        WireOnce(v->gift_free2_button.get(), nullptr);
    }
    // One untaken free gift is enough to keep the badge, so it goes off here when both are taken.
    if (f.gift_free && f.gift_free2) badge(false);
    FillPack(v->gift_1_price_text.get(), v->gift_1_count_text.get(), 51011, true);
    FillPack(v->gift_2_price_text.get(), v->gift_2_count_text.get(), 51012, true);
    FillPack(v->gift_3_price_text.get(), v->gift_3_count_text.get(), 51021, false);
    FillPack(v->gift_4_price_text.get(), v->gift_4_count_text.get(), 51022, false);
    engine::RectTransform* cells[] = {v->gift_1_cell_rect.get(),    v->gift_2_cell_rect.get(),
                                      v->gift_free_cell_rect.get(), v->gift_3_cell_rect.get(),
                                      v->gift_4_cell_rect.get(),    v->gift_free2_cell_rect.get()};
    // The template stands the cells in their first order; the places are taken from there once.
    if (_giftSlots.empty()) {
        // Taken a second time, the positions would be those already reordered for team B, and the
        // cells would be shuffled again. A missing cell still adds a zero entry, which keeps the
        // later indexes in step.
        for (engine::RectTransform* rect : cells)
            _giftSlots.push_back(rect ? rect->anchoredPosition() : engine::Vector2{});
    }
    size_t at = 0;
    // The cell numbers count from 1. For team B the first is 4, so cells[3], the gift_3 cell,
    // moves to slot 0, and cell 1 comes fourth and moves to slot 3. The slot index advances even
    // past a missing cell.
    for (int32_t cell : CellOrder(TeamB())) {
        if (engine::RectTransform* rect = cells[cell - 1]) rect->setAnchoredPosition(_giftSlots[at]);
        ++at;
    }
}

void MActivityValentineLevelPanel::InitGiftFreeWildRewardItem() {
    ActivityValentineLevelView* v = valentineView();
    const auto table = V::SheetData<ChristmasSheetData>();
    const auto row = table ? table->GetRowData(10012) : nullptr;
    // The slot shows the first item and its amount; further entries of the row are not displayed.
    // If the row is missing or either list is empty, the slot stays as it was.
    if (!v || !row || row->itemID.empty() || row->awardNum.empty()) return;
    FillSlot(v->free2_item_1_image.get(), v->free2_item_1_text.get(), v->free2_item_1_rect.get(),
             row->itemID[0], row->awardNum[0]);
}

void MActivityValentineLevelPanel::OnClickGiftFreeDialogWild() {
    ActivityValentineLevelView* v = valentineView();
    if (!v || !v->gift_free2_dialog_rect) return;
    engine::SceneObject* dialog = v->gift_free2_dialog_rect->sceneObject();
    // A tap while the dialog is already up must not shrink it to zero and play the opening again.
    if (dialog->activeSelf()) return;
    dialog->SetActive(true);
    // The scale is set to zero before the tween so that the dialog grows from nothing to full
    // size.
    dialog->transform()->setLocalScale({0, 0, 0});
    engine::Tweens::Scale(dialog->transform(), 1.0f, 0.1f)->SetTarget(sceneobject());
}

void MActivityValentineLevelPanel::ChooseGiftPage() {
    if (!_archiveModule) return;
    const ActivityValentineGiftStruct f = _archiveModule->activityPayGiftStruct();
    // True when exactly one free gift is taken. With both taken or neither, the two flags are
    // false and the row takes the ScrollToNextPage branch.
    const bool onlyB = f.gift_free2 && !f.gift_free;
    const bool onlyA = f.gift_free && !f.gift_free2;
    // Each team looks at the free gift that stands in its own first three cells: gift_free for the
    // first order, gift_free2 for team B. Team B with gift_free2 taken and gift_free open calls
    // ScrollToPrePage; with the two states swapped it calls ScrollToNextPage.
    if (TeamB() ? onlyB : onlyA) {
        ScrollToPrePage();
    } else {
        ScrollToNextPage();
    }
}

void MActivityValentineLevelPanel::AfterFreeGift(bool giftB) {
    if (!_archiveModule) return;
    const ActivityValentineGiftStruct f = _archiveModule->activityPayGiftStruct();
    const bool teamA = _archiveModule->eABTestTag() == EABTest::TeamA;
    // The row moves only while the other free gift is still open. After the first gift, team A
    // calls ScrollToPrePage and team B ScrollToNextPage; after the second, the directions are
    // reversed. Once both are taken, the row stays where it is.
    if (!giftB && !f.gift_free2) {
        if (teamA) {
            ScrollToPrePage();
        } else {
            ScrollToNextPage();
        }
    } else if (giftB && !f.gift_free) {
        if (TeamB()) {
            ScrollToPrePage();
        } else {
            ScrollToNextPage();
        }
    }
}

void MActivityValentineLevelPanel::UpdateLanguage() {
    // The base sets the labels both skins share; the rest here are those it does not know through
    // its own view type.
    MActivityLevelPanel::UpdateLanguage();
    ActivityValentineLevelView* v = valentineView();
    if (!v) return;
    for (const auto* label :
         {&v->gift_3_received_text, &v->gift_4_received_text, &v->gift_free2_received_text})
        if (*label) (*label)->setText(VTools::GetLanguageText(kReceivedText));
    if (v->gift_free2_text) v->gift_free2_text->setText(VTools::GetLanguageText(kFreeButtonText));
    if (v->gift_free2_dialog_text)
        v->gift_free2_dialog_text->setText(VTools::GetLanguageText(kFreeGiftBText));
    if (v->max_reward_text) v->max_reward_text->setText(VTools::GetLanguageText(kMaxRewardText));
}

std::vector<engine::RectTransform*> MActivityValentineLevelPanel::SmallDialogs() const {
    std::vector<engine::RectTransform*> list = MActivityLevelPanel::SmallDialogs();
    // Added last, so it is checked after the base's dialogs. The entry is null if the view has no
    // such rect.
    if (ActivityValentineLevelView* v = valentineView()) list.push_back(v->gift_free2_dialog_rect.get());
    return list;
}

}  // namespace Lurix
