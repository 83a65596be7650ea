// The shop's more tile.
#include "game/monetisation/panels/MShopMoreItem.h"

#include "framework/core/V.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/monetisation/panels/ShopMoreItemView.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Shows a tile that passes its tap on to the shop panel. It hands the row total to the base as its
// own row too, so it flashes with the last row of the wave.
ENGINE_TYPE_DEFINE(MShopMoreItem, "Lurix.MShopMoreItem")

MShopMoreItem::MShopMoreItem(engine::SceneObject* parent, int32_t totalColNum)
    : MShopFlashItem(kTemplateName, parent, totalColNum, totalColNum) {
    _view = GetView<ShopMoreItemView>();
    if (_view == nullptr) return;
    if (_view->title_text) _view->title_text->setText(VTools::GetLanguageText(MShopPanel::kMoreText));
    _clickSubscription =
        MDialogTools::HeldClick(_view->bg_button, this, &MShopMoreItem::OnClickMoreItemButton);
    // No shop effect is set for this tile, so the flash is all the panel collects from it.
    BindFlash(_view->effect_flash_transform.get());
}

void MShopMoreItem::OnClickMoreItemButton() {
    const auto ui = V::UIModule();
    // The panel is looked up at tap time, and without one the tap does nothing.
    if (const auto shop = ui ? ui->GetPanel<MShopPanel>() : nullptr) shop->OnClickMoreProductButton();
}

void MShopMoreItem::DoDestroy() {
    _clickSubscription.Reset();
    MShopFlashItem::DoDestroy();
}

}  // namespace Lurix
