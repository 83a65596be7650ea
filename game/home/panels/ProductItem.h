// One row of the product list: a crop's picture and its coins per harvest.
#pragma once

#include <memory>

#include "game/base/MPoolUIComponent.h"

namespace Lurix {

class CropsRowData;
class VPanel;

class ProductItem : public MPoolUIComponent {
    ENGINE_TYPE(ProductItem, MPoolUIComponent)

    static constexpr const char* kTemplateName = "product_item";

    ProductItem(engine::SceneObject* parent, std::shared_ptr<CropsRowData> data, const VPanel* panel);

    const std::shared_ptr<CropsRowData>& data() const { return _data; }

  private:
    std::shared_ptr<CropsRowData> _data;
};

}  // namespace Lurix
