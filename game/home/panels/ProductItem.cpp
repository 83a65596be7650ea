// One row of the product list.
#include "game/home/panels/ProductItem.h"

#include "engine/assets/AssetTypes.h"
#include "framework/core/V.h"
#include "framework/ui/VPanel.h"
#include "game/home/MCropModule.h"
#include "game/home/panels/ProductViews.h"
#include "game/home/tables/CropsSheetData.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Fills the row once, in the constructor: the crop's icon comes from the given panel's sprites and
// the coin figure from the crop module. Later changes to either do not reach a row already built.
ENGINE_TYPE_DEFINE(ProductItem, "Lurix.ProductItem")

ProductItem::ProductItem(engine::SceneObject* parent, std::shared_ptr<CropsRowData> data, const VPanel* panel)
    : MPoolUIComponent(kTemplateName, parent), _data(std::move(data)) {
    auto* view = GetView<ProductItemView>();
    if (!view || !_data) return;
    // Without a panel or a matching sprite the image is left as the template has it.
    if (engine::Sprite* sprite = panel ? panel->GetSprite(_data->icon) : nullptr) {
        if (view->icon_image) view->icon_image->setSprite(sprite->uiSprite());
    }
    const auto crops = V::Module<MCropModule>();
    MDialogTools::SetText(view->coin_text, std::to_string(crops ? crops->GetCropGatherGold(_data->key) : 0));
}

}  // namespace Lurix
