// One sale offer page.
#include "game/monetisation/panels/MSalePageItem.h"

#include "engine/device/Analytics.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MEventStates.h"
#include "game/base/MTools.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/monetisation/HalcySdk.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/monetisation/MSaleModule.h"
#include "game/monetisation/panels/MSalePanel.h"
#include "game/monetisation/panels/SalePageItemView.h"
#include "game/monetisation/panels/SaleUi.h"
#include "game/monetisation/tables/SaleSheetData.h"

namespace Lurix {

// Fills one pooled page with an offer and keeps its time running. The constructor takes the view,
// ties the buttons and calls Fill, which picks the effect, the buy button's height, the prices and
// a layout by the number of slots. Slots turns the pack into a list that FillSlot draws entry by
// entry, and an empty entry in it stands for the Festival item. DoUpdate then renews the clock and
// the bar, and takes the offer off the running list when its time is over. Without a view or a row
// the constructor stops before Fill, which relies on both.
ENGINE_TYPE_DEFINE(MSalePageItem, "Lurix.MSalePageItem")

SalePageItemView* MSalePageItem::view() const {
    return _view.get();
}

namespace {

using Click = engine::Delegate<void()>;

engine::DateTime Now() {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    return archive ? archive->currentLocalDT() : engine::DateTime(0);
}

}  // namespace

MSalePageItem::MSalePageItem(engine::SceneObject* parent, std::shared_ptr<SaleRowData> data,
                             int64_t closeTime, int64_t beginTime, bool isList)
    : MPoolUIComponent(kTemplateName, parent),
      _cur_data(std::move(data)),
      _close_time(closeTime),
      _begin_time(beginTime) {
    _view = GetView<SalePageItemView>();
    const auto ui = V::UIModule();
    _panel = ui ? ui->GetPanel<MSalePanel>() : nullptr;
    if (!_view || !_cur_data) return;
    SalePageItemView& v = *_view;
    _clickSubscriptions.clear();
    if (v.buy_button)
        _clickSubscriptions.emplace_back(v.buy_button->weak_from_this().lock(), v.buy_button->onClick,
                                         Click::Bind(this, &MSalePageItem::OnClickBuy));
    if (v.close_button)
        _clickSubscriptions.emplace_back(v.close_button->weak_from_this().lock(), v.close_button->onClick,
                                         Click::Bind(this, &MSalePageItem::OnClickClose));
    // The close button shuts the whole panel, not one page, so only a single offer shows it.
    SaleUi::Show(v.close_rect, !isList);
    Fill();
    SaleUi::SetText(v.cloth_text_text, VTools::GetLanguageText(_cur_data->name));
    const auto table = V::SheetData<SaleSheetData>();
    // The sheet's icon comes first, and the row's own only when the sheet has no such key: in the
    // list the row is read back from a saved entry and can be older than the sheet.
    const auto row = table ? table->GetRowData(_cur_data->key, true) : nullptr;
    SaleUi::SetSprite(_panel.get(), v.bg_image.get(), row ? row->icon : _cur_data->icon, false);
}

std::string MSalePageItem::LayoutName(int32_t n) {
    switch (n) {
        case 1:
            return "no_frame_1_rect";
        case 2:
            return "no_frame_2_rect";
        case 3:
        case 4:
        case 5:
        case 6:
            // The number in a framed name leaves out the top item: three slots use frame_2_rect,
            // with one item on top and two below.
            return "frame_" + std::to_string(n - 1) + "_rect";
        default:
            return {};
    }
}

std::vector<std::vector<int32_t>> MSalePageItem::Slots(const SaleRowData& row, bool festivalOpen) {
    std::vector<std::vector<int32_t>> slots;
    for (const std::vector<int32_t>* entry : row.items()) {
        // Entries that are not a key and a count are dropped here, so in the finished list a size
        // other than 2 can only be the Festival mark added below.
        if (entry->size() == 2) slots.push_back(*entry);
    }
    if (festivalOpen) slots.emplace_back();
    return slots;
}

size_t MSalePageItem::TopOfThree(const std::vector<std::vector<int32_t>>& slots) {
    const auto coins = [&](size_t i) {
        return i < slots.size() && slots[i].size() == 2 && slots[i][0] == static_cast<int32_t>(EItem::GOLD);
    };
    // With a wild card entry, a coins entry and the Festival mark the answer is 1, and Fill puts
    // slots 0 and 2 below it. When neither of the first two is coins, the third is taken
    // unchecked.
    return coins(0) ? 0 : (coins(1) ? 1 : 2);
}

std::string MSalePageItem::ItemSprite(int32_t key) {
    switch (static_cast<EItem>(key)) {
        case EItem::GOLD:
            return "img_coin";
        case EItem::WILD_POKER:
            return "img_wild_small";
        case EItem::ADD_FIVE_POKER:
            return "img_5_steps_small";
        case EItem::UNDO_PROP:
            return "img_back_small";
        case EItem::TICKET:
            return "img_ticket_small";
        case EItem::FESTIVAL_ITEM:
            return "img_game_egg";
        default:
            return {};
    }
}

std::string MSalePageItem::SlotText(const std::vector<int32_t>& entry) const {
    // The Festival mark carries no count, so the count comes from the offer's product, and is 0
    // when the product has no row.
    if (entry.size() != 2) {
        const auto products = V::SheetData<ProductSheetData>();
        const auto product = products ? products->GetRowData(_cur_data->productID, true) : nullptr;
        return " × " + std::to_string(product ? product->festivalItem : 0);
    }
    if (entry[0] == static_cast<int32_t>(EItem::GOLD)) return MTools::CoinTextConversion(entry[1]);
    return " × " + std::to_string(entry[1]);
}

void MSalePageItem::FillSlot(engine::Image* icon, engine::Text* label, const std::vector<int32_t>& entry,
                             bool nativeSize) {
    // The empty mark gets the Festival item's key here, so its picture comes from the same switch
    // as the others.
    const int32_t key = entry.size() == 2 ? entry[0] : static_cast<int32_t>(EItem::FESTIVAL_ITEM);
    SaleUi::SetSprite(_panel.get(), icon, ItemSprite(key), nativeSize);
    if (label) label->setText(SlotText(entry));
}

int64_t MSalePageItem::Remaining() const {
    return MSaleModule::SecondsLeft(_close_time, Now());
}

void MSalePageItem::Fill() {
    SalePageItemView& v = *_view;
    const SaleRowData& row = *_cur_data;
    for (auto* effect : {&v.effect_beginner_rect, &v.effect_jiy_coins_rect, &v.effect_jiy_wilds_rect,
                         &v.effect_special_rect, &v.effect_discount_rect}) {
        SaleUi::Show(*effect, false);
    }
    switch (row.appearType) {
        case 1:
            if (row.key == 1001 || row.key == 1003) {
                SaleUi::Show(v.effect_beginner_rect, true);
            } else if (row.key == 1009 || row.key == 1016 || row.key == 1018) {
                SaleUi::Show(v.effect_jiy_coins_rect, true);
            } else {
                SaleUi::Show(v.effect_jiy_wilds_rect, true);
            }
            break;
        case 2:
        case 5:
        case 7:
            SaleUi::Show(v.effect_special_rect, true);
            break;
        case 3:
            SaleUi::Show(v.effect_discount_rect, true);
            break;
        default:
            break;
    }
    // The buy button sits higher with a count-down; a reused page lands right either way.
    SaleUi::Show(v.tag_image, true);
    const bool timed = row.CountDownMinutes() != 0;
    SaleUi::Show(v.time_progress_slider, timed);
    if (timed) SaleUi::SetText(v.time_text, SaleUi::ClockText(Remaining()));
    if (engine::RectTransform* buy = v.buy_rect.get()) {
        const engine::Vector2 at = buy->anchoredPosition();
        // The height itself tells whether the button is already raised, with 100 as the border.
        // From 80 a timed offer moves it to 115, and a second timed one leaves it there; an
        // untimed one takes it back to 80. This works for a resting height above 65 and up to 100.
        if (timed && at.y <= 100) buy->setAnchoredPosition({at.x, at.y + 35});
        if (!timed && at.y > 100) buy->setAnchoredPosition({at.x, at.y - 35});
    }
    SaleUi::SetText(v.tag_discount_text, std::to_string(row.discount) + "%");
    SaleUi::SetText(v.tag_text, VTools::GetLanguageText(kTagText));
    if (row.priceType == 1) {
        SaleUi::SetText(v.pre_price_text,
                        "$" + std::to_string(MSaleModule::FormerPrice(row.price, row.discount)) + ".00");
        SaleUi::SetText(v.now_price_text, SaleUi::PriceText(row.price));
    }
    for (auto* layout : {&v.no_frame_1_rect, &v.no_frame_2_rect, &v.frame_2_rect, &v.frame_3_rect,
                         &v.frame_4_rect, &v.frame_5_rect}) {
        SaleUi::Show(*layout, false);
    }
    const auto slots = Slots(row, MFestivalState::IsOpen());
    // The Festival was asked about once for the whole list, so the count, the layout and the texts
    // agree. With no slots, or more than six, all the layouts stay hidden.
    _item_number = static_cast<int32_t>(slots.size());
    const auto images = [&](std::initializer_list<engine::Handle<engine::Image>*> list) {
        return std::vector(list);
    };
    const auto texts = [&](std::initializer_list<engine::Handle<engine::Text>*> list) {
        return std::vector(list);
    };
    switch (_item_number) {
        case 1:
            SaleUi::Show(v.no_frame_1_rect, true);
            FillSlot(v.no_frame_1_item_1_icon_image.get(), v.no_frame_1_item_1_number_text.get(), slots[0],
                     true);
            return;
        case 2:
            SaleUi::Show(v.no_frame_2_rect, true);
            FillSlot(v.no_frame_2_item_1_icon_image.get(), v.no_frame_2_item_1_number_text.get(), slots[0],
                     true);
            FillSlot(v.no_frame_2_item_2_icon_image.get(), v.no_frame_2_item_2_number_text.get(), slots[1],
                     true);
            return;
        case 3: {
            SaleUi::Show(v.frame_2_rect, true);
            // Only with three slots is the top one searched for; with four to six, slot 0 is taken
            // as it stands.
            const size_t top = TopOfThree(slots);
            FillSlot(v.frame_2_top_image.get(), v.frame_2_top_num_text.get(), slots[top], false);
            const auto productImages = images({&v.frame_2_product_1_image, &v.frame_2_product_2_image});
            const auto productTexts = texts({&v.frame_2_product_1_text, &v.frame_2_product_2_text});
            size_t m = 0;
            for (size_t i = 0; i < 3; ++i) {
                if (i == top) continue;
                FillSlot(productImages[m]->get(), productTexts[m]->get(), slots[i], true);
                ++m;
            }
            return;
        }
        case 4:
        case 5:
        case 6: {
            // n is the number of items below the top one, and the tables start at three of them:
            // five slots give n = 4, frame_4 and index 1, with one top picture and four products.
            const int32_t n = _item_number - 1;
            const std::vector<std::vector<engine::Handle<engine::Image>*>> frameImages{
                {&v.frame_3_top_image, &v.frame_3_product_1_image, &v.frame_3_product_2_image,
                 &v.frame_3_product_3_image},
                {&v.frame_4_top_image, &v.frame_4_product_1_image, &v.frame_4_product_2_image,
                 &v.frame_4_product_3_image, &v.frame_4_product_4_image},
                {&v.frame_5_top_image, &v.frame_5_product_1_image, &v.frame_5_product_2_image,
                 &v.frame_5_product_3_image, &v.frame_5_product_4_image, &v.frame_5_product_5_image}};
            const std::vector<std::vector<engine::Handle<engine::Text>*>> frameTexts{
                {&v.frame_3_top_num_text, &v.frame_3_product_1_text, &v.frame_3_product_2_text,
                 &v.frame_3_product_3_text},
                {&v.frame_4_top_num_text, &v.frame_4_product_1_text, &v.frame_4_product_2_text,
                 &v.frame_4_product_3_text, &v.frame_4_product_4_text},
                {&v.frame_5_top_num_text, &v.frame_5_product_1_text, &v.frame_5_product_2_text,
                 &v.frame_5_product_3_text, &v.frame_5_product_4_text, &v.frame_5_product_5_text}};
            SaleUi::Show(n == 3 ? v.frame_3_rect : (n == 4 ? v.frame_4_rect : v.frame_5_rect), true);
            const auto& imgs = frameImages[static_cast<size_t>(n - 3)];
            const auto& txts = frameTexts[static_cast<size_t>(n - 3)];
            // Slot 0 fills the top place, the one picture here that is not set to its native size.
            // The second bound keeps the slots from running past the frame's pictures.
            for (size_t i = 0; i < slots.size() && i < imgs.size(); ++i)
                FillSlot(imgs[i]->get(), txts[i]->get(), slots[i], i != 0);
            return;
        }
        default:
            return;
    }
}

void MSalePageItem::DoUpdate() {
    MPoolUIComponent::DoUpdate();
    if (!_cur_data || engine::Time::frameCount() % kCheckFrames != 0) return;
    // The end is checked before the view, so an offer that has run out leaves the running list
    // even when the page has nothing to draw on.
    if (MSaleModule::Closed(_close_time, Now())) {
        if (const auto archive = V::ArchiveModule<MArchiveModule>())
            MSaleModule::RemoveRunning(*archive, _cur_data->key, true);
        return;
    }
    if (!_view) return;
    const int64_t left = Remaining();
    SaleUi::SetText(_view->time_text, "<font=\"english\">" + SaleUi::ClockText(left) + "</font>");
    // The offer's whole span is the same subtraction with its start in place of the present time.
    // One hour with 15 minutes left gives 900 / 3600 * 100 = 25 on the bar. A span of 0 is kept
    // out below, since it is the divisor.
    const int64_t span = MSaleModule::SecondsLeft(_close_time, engine::DateTime(_begin_time));
    if (_view->time_progress_slider && span > 0)
        _view->time_progress_slider->setValue(
            static_cast<float>(static_cast<double>(left) / static_cast<double>(span) * 100.0));
}

void MSalePageItem::OnClickBuy() {
    if (!_cur_data) return;
    SaleUi::PlayClick();
    engine::Analytics::DesignEvent(MSaleModule::EventName(_cur_data->key, "Purchase_Click"));
    // The click is reported whatever the price type; only type 1 goes on to the store.
    if (_cur_data->priceType != 1) return;
    // The panel gets the row before pay starts: in the list several pages share one panel, and its
    // current offer may be another one.
    if (_panel) _panel->setCurrentSaleData(_cur_data);
    HalcySingleton<HalcySdk>::Instance().pay(_cur_data->productID);
    SaleUi::CountPurchaseClick();
}

void MSalePageItem::OnClickClose() {
    SaleUi::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel<MSalePanel>();
}

void MSalePageItem::DoDestroy() {
    MPoolUIComponent::DoDestroy();
    // The pooled view goes on to another item: its buttons must not call this one.
    _clickSubscriptions.clear();
    _item_number = 0;
}

}  // namespace Lurix
