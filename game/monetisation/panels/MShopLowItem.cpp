// Half-width shop packs.
#include "game/monetisation/panels/MShopLowItem.h"

#include "engine/anim/Tweens.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "framework/core/V.h"
#include "game/base/MEventStates.h"
#include "game/base/MTools.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/monetisation/panels/ShopLowItemView.h"
#include "game/shell/panels/PanelTools.h"

namespace Lurix {

// Fills a half-width pack's view from one product row and starts the purchase of that row on a
// tap. The constructor sets the coins, then the old amount with its bonus, then the extras of
// whichever event is running, and binds the button and the flash last. Because views are pooled,
// optional parts are switched both on and off instead of being trusted to start hidden.
ENGINE_TYPE_DEFINE(MShopLowItem, "Lurix.MShopLowItem")

namespace {

using PanelTools::Show;

void SetText(const engine::Handle<engine::Text>& label, const std::string& text) {
    if (label) label->setText(text);
}

}  // namespace

std::string MShopLowItem::BonusText(int32_t originCoin, int32_t currentCoin) {
    // Also keeps the division below from a zero divisor.
    if (originCoin == 0) return {};
    // The gain is measured against the old amount and the cast drops the fraction: 3000 raised to
    // 4000 gives 33.3, shown as +33.
    const double bonus = static_cast<double>(currentCoin - originCoin) / originCoin * 100.0;
    return "<size=40>+" + std::to_string(static_cast<int64_t>(bonus)) + "</size><size=26>%</size>";
}

MShopLowItem::MShopLowItem(engine::SceneObject* parent, std::shared_ptr<const ProductRowData> row,
                           int32_t totalColNum, int32_t currentColNum)
    : MShopFlashItem(kTemplateName, parent, totalColNum, currentColNum), _data(std::move(row)) {
    _view = GetView<ShopLowItemView>();
    if (_view == nullptr || !_data) return;
    ShopLowItemView& view = *_view;
    const ProductRowData& data = *_data;
    if (view.effect_shop_rect) {
        _shopEffect = view.effect_shop_rect->sceneObject();
        _shopEffect->SetActive(false);
    }
    SetShopSprite(view.icon_image.get(), data.icon);
    SetText(view.coin_text, MTools::CoinArtTestConversion(MTools::CoinTextConversion(data.currentCoin)));
    // An old amount of 0 means no bonus, and the old price line and the tag are hidden together.
    const bool bonus = data.originCoin != 0;
    Show(view.old_coin_text, bonus);
    Show(view.tag_image, bonus);
    if (bonus) {
        SetText(view.old_coin_text, MTools::CoinTextConversion(data.originCoin));
        SetText(view.tag_text, BonusText(data.originCoin, data.currentCoin));
    }
    // The plain look is set first; the monthly branch below is the one that swaps these two.
    Show(view.image_light_rect, true);
    Show(view.monthly_frame_rect, false);
    // One event at most is shown, and the festival wins when both run. The monthly frame needs
    // both amounts above zero: energy 5 with seedNum 0 falls through to the plain look.
    if (MFestivalState::IsOpen()) {
        Show(view.act_icon_image, true);
        SetText(view.act_num_text, std::to_string(data.festivalItem));
    } else if (MMonthlyState::IsOpen() && data.energy > 0 && data.seedNum > 0) {
        Show(view.image_light_rect, false);
        Show(view.monthly_frame_rect, true);
        SetText(view.left_item_num_text, std::to_string(data.seedNum));
        SetText(view.right_item_num_text, std::to_string(data.energy));
    } else {
        Show(view.act_icon_image, false);
    }
    SetText(view.buy_text, MShopPanel::PriceText(data.price, false));
    if (view.buy_button)
        _clickSubscription =
            engine::Subscription(view.buy_button->weak_from_this().lock(), view.buy_button->onClick,
                                 engine::Delegate<void()>::Bind(this, &MShopLowItem::OnClickBuyButton));
    BindFlash(view.effect_flash_transform.get());
}

void MShopLowItem::OnClickBuyButton() {
    if (_data) BuyProduct(_data->key);
}

void MShopLowItem::OpenAnim() {
    engine::RectTransform* rect = recttransform();
    if (rect == nullptr) return;
    engine::Tweens::Scale(rect, 1.0f, 0.25f)->SetUnscaled();
    if (auto* group = rect->sceneObject()->GetComponent<engine::CanvasGroup>()) {
        engine::UiTweens::Fade(group, 1.0f, 0.25f)->SetUnscaled();
    }
}

void MShopLowItem::DoDestroy() {
    // The pooled view goes on to another item: its button must not call this one.
    _clickSubscription.Reset();
    if (_view && _view->bg_image) engine::UiTweens::Fade(_view->bg_image.get(), 1.0f, 0.1f)->SetUnscaled();
    // Comes last, as the base stops the flash timer that would otherwise call into this item.
    MShopFlashItem::DoDestroy();
}

}  // namespace Lurix
