// A wide shop pack: a pack with tools (wild cards, undos, +5 cards, tickets), its coins and up to
// four cells of what it holds, and its buy button.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/monetisation/panels/MShopFlashItem.h"

namespace Lurix {

class ShopHighItemView;

// One cell of a pack: its icon and its count.
struct ProductCell {
    ProductCell(engine::Image* image, engine::Text* text) : image_icon(image), text_num(text) {}
    engine::Handle<engine::Image> image_icon;
    engine::Handle<engine::Text> text_num;
};

class MShopHighItem : public MShopFlashItem {
    ENGINE_TYPE(MShopHighItem, MShopFlashItem)

    static constexpr const char* kTemplateName = "shop_high_item";

    MShopHighItem(engine::SceneObject* parent, std::shared_ptr<const ProductRowData> row, int32_t totalColNum,
                  int32_t currentColNum);

    void OnClickBuyButton();
    void DoDestroy() override;

    // The cells a row fills, in order: (sprite, count); the frame shown has CellCount of them.
    struct Cell {
        const char* sprite;
        int32_t count;
    };
    static std::vector<Cell> Cells(const ProductRowData& row, bool festivalOpen);
    static int32_t CellCount(const ProductRowData& row, bool festivalOpen);

    ShopHighItemView* itemView() const { return _view; }
    const std::shared_ptr<const ProductRowData>& data() const { return _data; }

  private:
    ShopHighItemView* _view = nullptr;
    std::shared_ptr<const ProductRowData> _data;
    std::array<std::vector<ProductCell>, 4> _product_cell_frames;
    engine::Subscription _clickSubscription;
};

}  // namespace Lurix
