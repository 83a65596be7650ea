// Wide shop packs.
#include "game/monetisation/panels/MShopHighItem.h"

#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "game/base/MEventStates.h"
#include "game/base/MTools.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/monetisation/panels/ShopHighItemView.h"

namespace Lurix {

// Fills a wide pack's view from one product row and starts the purchase of that row on a tap. The
// constructor does all the filling: it picks one of four frames by CellCount, writes the coins
// into it and hands the entries from Cells to that frame's slots in order. The row is kept for the
// tap, and DoDestroy cuts the button off before the base class ends the flash.
ENGINE_TYPE_DEFINE(MShopHighItem, "Lurix.MShopHighItem")

std::vector<MShopHighItem::Cell> MShopHighItem::Cells(const ProductRowData& row, bool festivalOpen) {
    std::vector<Cell> cells;
    for (const Cell cell :
         {Cell{"img_wild_small", row.wildPokerNum}, Cell{"img_back_small", row.backStepNum},
          Cell{"img_5_steps_small", row.addFivePokerNum}, Cell{"img_ticket_small", row.ticketNum}}) {
        if (cell.count != 0) cells.push_back(cell);
    }
    // The festival cell takes a free place behind the tools and never pushes one out. With 2 wild
    // cards, 1 +5 card and a festival item of 30, the list is wild, +5, egg with 30; with all four
    // tools present the egg is left out.
    if (festivalOpen && row.festivalItem != 0 && cells.size() < 4)
        cells.push_back({"img_game_egg", row.festivalItem});
    return cells;
}

// Gives the number of the frame to show. The festival adds one just while there are fewer than
// four tools, so the result stays within 0 to 4.
int32_t MShopHighItem::CellCount(const ProductRowData& row, bool festivalOpen) {
    int32_t count = 0;
    for (const int32_t n : {row.wildPokerNum, row.backStepNum, row.addFivePokerNum, row.ticketNum}) {
        if (n != 0) ++count;
    }
    if (festivalOpen && count < 4) ++count;
    return count;
}

MShopHighItem::MShopHighItem(engine::SceneObject* parent, std::shared_ptr<const ProductRowData> row,
                             int32_t totalColNum, int32_t currentColNum)
    : MShopFlashItem(kTemplateName, parent, totalColNum, currentColNum), _data(std::move(row)) {
    _view = GetView<ShopHighItemView>();
    // Without a view or a row the item stays unbound: no texts, no click and no flash.
    if (_view == nullptr || !_data) return;
    ShopHighItemView& view = *_view;
    const ProductRowData& data = *_data;
    if (view.effect_flash_rect) {
        _shopEffect = view.effect_flash_rect->sceneObject();
        _shopEffect->SetActive(false);
    }
    SetShopSprite(view.icon_image.get(), data.icon);
    if (view.tag_image) {
        if (data.tag == 0) view.tag_image->sceneObject()->SetActive(false);
        if (data.tag == 1 || data.tag == 2) {
            view.tag_image->sceneObject()->SetActive(true);
            SetShopSprite(view.tag_image.get(), data.tag == 1 ? "img_offer_red" : "img_offer_blue");
            if (view.tag_text) {
                view.tag_text->setText(VTools::GetLanguageText(data.tag == 1 ? MShopPanel::kTagRedText
                                                                             : MShopPanel::kTagBlueText));
            }
        }
    }
    // The row's name is used as a language text id written in digits; atoi turns a name that does
    // not start with a number into 0.
    if (view.cloth_text_text)
        view.cloth_text_text->setText(VTools::GetLanguageText(std::atoi(data.name.c_str())));

    const bool festival = MFestivalState::IsOpen();
    // The lower bound matters for a row without tools while no festival runs: its count of 0
    // becomes frame 1, so the frame - 1 lookups below stay inside their arrays.
    const int32_t frame = std::clamp(CellCount(data, festival), 1, 4);
    const engine::Handle<engine::RectTransform>* frames[] = {&view.frame_1_rect, &view.frame_2_rect,
                                                             &view.frame_3_rect, &view.frame_4_rect};
    const engine::Handle<engine::Text>* coins[] = {&view.frame_1_coin_text, &view.frame_2_coin_text,
                                                   &view.frame_3_coin_text, &view.frame_4_coin_text};
    // All four frames are set, not just the chosen one, because a pooled view can arrive with
    // another frame still showing.
    for (int32_t n = 1; n <= 4; ++n) {
        if (*frames[n - 1]) (*frames[n - 1])->sceneObject()->SetActive(n == frame);
    }
    if (*coins[frame - 1]) {
        (*coins[frame - 1])
            ->setText("<font=\"english\" material=\"english-new\">" +
                      MTools::CoinTextConversion(data.currentCoin) + "</font>");
    }
    // Entry n - 1 holds the n cells of frame n, so the frame number alone finds the right slots.
    _product_cell_frames = {
        std::vector<ProductCell>{{view.frame_1_product_1_image.get(), view.frame_1_product_1_text.get()}},
        std::vector<ProductCell>{{view.frame_2_product_1_image.get(), view.frame_2_product_1_text.get()},
                                 {view.frame_2_product_2_image.get(), view.frame_2_product_2_text.get()}},
        std::vector<ProductCell>{{view.frame_3_product_1_image.get(), view.frame_3_product_1_text.get()},
                                 {view.frame_3_product_2_image.get(), view.frame_3_product_2_text.get()},
                                 {view.frame_3_product_3_image.get(), view.frame_3_product_3_text.get()}},
        std::vector<ProductCell>{{view.frame_4_product_1_image.get(), view.frame_4_product_1_text.get()},
                                 {view.frame_4_product_2_image.get(), view.frame_4_product_2_text.get()},
                                 {view.frame_4_product_3_image.get(), view.frame_4_product_3_text.get()},
                                 {view.frame_4_product_4_image.get(), view.frame_4_product_4_text.get()}}};
    const std::vector<Cell> cells = Cells(data, festival);
    const std::vector<ProductCell>& slots = _product_cell_frames[static_cast<size_t>(frame - 1)];
    // Bounded by both lists, so neither a short frame nor a short cell list is read past its end.
    for (size_t i = 0; i < cells.size() && i < slots.size(); ++i) {
        const bool egg = std::string_view(cells[i].sprite) == "img_game_egg";
        // The egg is resized to its sprite's own size; the tool icons keep the size the image has.
        SetShopSprite(slots[i].image_icon.get(), cells[i].sprite, egg);
        if (slots[i].text_num) {
            slots[i].text_num->setText(VTools::GetLanguageText(MShopPanel::kCellPrefixText) +
                                       "<font=\"english\">" + std::to_string(cells[i].count) + "</font>");
        }
    }
    if (view.buy_text) view.buy_text->setText(MShopPanel::PriceText(data.price, true));
    if (view.buy_button)
        _clickSubscription =
            engine::Subscription(view.buy_button->weak_from_this().lock(), view.buy_button->onClick,
                                 engine::Delegate<void()>::Bind(this, &MShopHighItem::OnClickBuyButton));
    BindFlash(view.effect_flash_transform.get());
}

void MShopHighItem::OnClickBuyButton() {
    if (_data) BuyProduct(_data->key);
}

void MShopHighItem::DoDestroy() {
    // The pooled view goes on to another item: its button must not call this one.
    _clickSubscription.Reset();
    if (_view && _view->bg_image) engine::UiTweens::Fade(_view->bg_image.get(), 1.0f, 0.1f)->SetUnscaled();
    // The base goes last: it stops the flash timer, hides the flash and drops the page events.
    MShopFlashItem::DoDestroy();
}

}  // namespace Lurix
