// The event ladder in its Christmas skin.
#include "game/events/panels/MActivityChristmasLevelPanel.h"

#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/events/panels/ActivityViews.h"
#include "game/events/panels/MActivityLevelPage.h"
#include "game/events/tables/ChristmasSheetData.h"

namespace Lurix {

// Puts the Christmas differences on top of the shared ladder screen: the base class drives
// opening, play, claims and purchases, and calls in here for the page type, the gift tab and the
// play area. Opened, Closed and the gift overrides reach their widgets through a checked downcast
// of the base's _view, so a view of another type makes them do nothing to it. The gift tab is
// drawn from the saved gift flags and is drawn again after a pack is shown as bought or a free
// gift is taken.
ENGINE_TYPE_DEFINE(MActivityChristmasLevelPanel, "Lurix.MActivityChristmasLevelPanel")

ActivityChristmasLevelView* MActivityChristmasLevelPanel::christmasView() const {
    return dynamic_cast<ActivityChristmasLevelView*>(_view.get());
}

std::string MActivityChristmasLevelPanel::PageTemplate() const {
    return MActiChristmasLevelPage::kTemplateName;
}

// The page's constructor runs Build, so the page is complete when this returns, and a listener can
// join onPageViewMove only afterwards. The panel hands itself over because the page asks it for a
// sprite.
std::shared_ptr<MActivityLevelPage> MActivityChristmasLevelPanel::MakePage(engine::SceneObject* parent,
                                                                           int32_t index) {
    return std::make_shared<MActiChristmasLevelPage>(this, parent, index);
}

void MActivityChristmasLevelPanel::Opened() {
    MActivityLevelPanel::Opened();
    if (ActivityChristmasLevelView* v = christmasView(); v && v->light_rect)
        v->light_rect->sceneObject()->SetActive(true);
}

void MActivityChristmasLevelPanel::Closed() {
    if (ActivityChristmasLevelView* v = christmasView(); v && v->light_rect)
        v->light_rect->sceneObject()->SetActive(false);
    MActivityLevelPanel::Closed();
}

void MActivityChristmasLevelPanel::ShowPlayArea(bool complete) {
    // The ladder-complete state is set once complete, never undone here.
    if (!complete || !_view) return;
    if (_view->play_frame_rect) _view->play_frame_rect->sceneObject()->SetActive(false);
    if (_view->complete_text) _view->complete_text->sceneObject()->SetActive(true);
}

void MActivityChristmasLevelPanel::InitMysteryGiftPanel() {
    ActivityChristmasLevelView* v = christmasView();
    if (!v || !_archiveModule) return;
    const ActivityValentineGiftStruct f = _archiveModule->activityPayGiftStruct();
    ShowReceived(v->gift_1_button.get(), v->gift_1_received_rect.get(), f.gift_1);
    // A pack already bought passes null, which only unwires the button. WireOnce drops the earlier
    // handler in either case, so running this method again never leaves two handlers on one
    // button.
    WireOnce(v->gift_1_button.get(), f.gift_1 ? nullptr : &MActivityLevelPanel::OnClickGift_1);
    ShowReceived(v->gift_2_button.get(), v->gift_2_received_rect.get(), f.gift_2);
    WireOnce(v->gift_2_button.get(), f.gift_2 ? nullptr : &MActivityLevelPanel::OnClickGift_2);
    ShowReceived(v->gift_free_button.get(), v->gift_free_received_rect.get(), f.gift_free);
    if (!f.gift_free) {
        if (v->gift_tab_badge_image) v->gift_tab_badge_image->sceneObject()->SetActive(true);
        // The free button claims the gift only when both packs are bought. With gift_1 set and
        // gift_2 not, a tap opens the small dialog instead.
        WireOnce(v->gift_free_button.get(), f.gift_1 && f.gift_2
                                                ? &MActivityLevelPanel::OnClickGiftFree
                                                : &MActivityLevelPanel::OnClickGiftFreeDialog);
    } else {
        WireOnce(v->gift_free_button.get(), nullptr);
    }
    // Nothing in this skin takes free gift B, so the badge, once shown, stays.
    if (f.gift_free && f.gift_free2 && v->gift_tab_badge_image)
        v->gift_tab_badge_image->sceneObject()->SetActive(false);
    // The last argument makes FillPack print the product's coin amount instead of its wild card
    // count.
    FillPack(v->gift_1_price_text.get(), v->gift_1_count_text.get(), 51011, true);
    FillPack(v->gift_2_price_text.get(), v->gift_2_count_text.get(), 51012, true);
}

void MActivityChristmasLevelPanel::InitGiftFreeWildRewardItem() {
    // Free gift B is read but not shown; free gift A's first cell is laid out again.
    const auto table = V::SheetData<ChristmasSheetData>();
    const auto row = table ? table->GetRowData(10012) : nullptr;
    if (row && !row->itemID.empty()) {
        const auto items = V::SheetData<ItemSheetData>();
        (void)(items ? items->GetRowData(row->itemID[0], true) : nullptr);
    }
    if (ActivityChristmasLevelView* v = christmasView(); v && v->free_item_1_rect)
        engine::LayoutGroup::RebuildNow(v->free_item_1_rect.get());
}

}  // namespace Lurix
