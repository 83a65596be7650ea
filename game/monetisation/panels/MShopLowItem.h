// A half-width shop pack of coins only: its coins, the old amount and bonus when it has one, the
// event currency it carries while an event runs, and its buy button.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Subscription.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/monetisation/panels/MShopFlashItem.h"

namespace Lurix {

class ShopLowItemView;

class MShopLowItem : public MShopFlashItem {
    ENGINE_TYPE(MShopLowItem, MShopFlashItem)

    static constexpr const char* kTemplateName = "shop_low_item";

    MShopLowItem(engine::SceneObject* parent, std::shared_ptr<const ProductRowData> row, int32_t totalColNum,
                 int32_t currentColNum);

    void OnClickBuyButton();
    // Scale to 1 and fade in, 0.25 s each; nothing calls it.
    void OpenAnim();
    void DoDestroy() override;

    // The bonus label, or empty when the pack has no old amount.
    static std::string BonusText(int32_t originCoin, int32_t currentCoin);

    ShopLowItemView* itemView() const { return _view; }
    const std::shared_ptr<const ProductRowData>& data() const { return _data; }

  private:
    ShopLowItemView* _view = nullptr;
    std::shared_ptr<const ProductRowData> _data;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
