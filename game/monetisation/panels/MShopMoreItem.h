// The shop's more tile: opens the second page of packs.
#pragma once

#include <cstdint>

#include "engine/core/Subscription.h"
#include "game/monetisation/panels/MShopFlashItem.h"

namespace Lurix {

// Turns a tap on the tile into a page change of the shop panel, and flashes with the page's last
// row, which is why its constructor takes a total but no row number.
class ShopMoreItemView;

class MShopMoreItem : public MShopFlashItem {
    ENGINE_TYPE(MShopMoreItem, MShopFlashItem)

    static constexpr const char* kTemplateName = "shop_more_item";

    MShopMoreItem(engine::SceneObject* parent, int32_t totalColNum);

    void OnClickMoreItemButton();
    void DoDestroy() override;

    ShopMoreItemView* itemView() const { return _view; }

  private:
    ShopMoreItemView* _view = nullptr;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
