// The list of the farm's products: every unlocked crop with its coins per harvest, in unlock
// order, and the fixed base income.
#pragma once

#include <memory>
#include <vector>

#include "engine/object/Handle.h"
#include "game/base/MPanel.h"
#include "game/home/panels/ProductViews.h"

namespace Lurix {

class ProductItem;

class MProductsListPanel : public MPanel {
    ENGINE_TYPE(MProductsListPanel, MPanel)

    static constexpr int32_t kTitleText = 100403;
    static constexpr int32_t kBaseLabel = 100404;

    MProductsListPanel() : MPanel("products_list_panel") {}

    ProductsListView* view() const { return _view.get(); }
    const std::vector<std::shared_ptr<ProductItem>>& items() const { return _product_item_list; }

    void DoStart() override;
    std::vector<std::string> PreLoadComponents(const VArgs& args) override;
    void Open(bool direct = false, const VArgs& args = {}) override;
    void Close(bool direct = false, bool releaseAtlasWhenClosed = false) override;
    void OnClickCloseButton();

  private:
    engine::Handle<ProductsListView> _view;
    std::vector<std::shared_ptr<ProductItem>> _product_item_list;
    bool _started = false;
};

}  // namespace Lurix
