// One picked-up item under the win screen's items area.
#include "game/levels/panels/MExtraAwardItemComponent.h"

#include "engine/assets/AssetTypes.h"
#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/tables/ItemSheetData.h"
#include "game/events/MMonthlyModule.h"
#include "game/levels/panels/MBalanceWinPanel.h"
#include "game/levels/panels/MExtraAwardItemComponentView.h"

namespace Lurix {

// Builds one pooled item cell and fills it completely in the constructor. The sales flag or the
// item's table row yields a sprite name, the win panel supplies the sprite for it, and the count
// is written last.
ENGINE_TYPE_DEFINE(MExtraAwardItemComponent, "Lurix.MExtraAwardItemComponent")

MExtraAwardItemComponent::MExtraAwardItemComponent(int32_t id, int32_t num, bool isSales,
                                                   engine::SceneObject* parent)
    : MPoolUIComponent(kTemplateName, parent) {
    if (engine::SceneObject* root = sceneobject()) root->setName(kTemplateName);
    _view = GetView<MExtraAwardItemComponentView>();
    if (isSales) {
        _spriteName = "img_offer";
    } else {
        // The Festival chapter item reads as the seed while the Monthly event runs.
        const auto monthly = V::Module<MMonthlyModule>();
        // The swap affects only which table row supplies the sprite; the count shown is still num.
        const int32_t shown =
            id == static_cast<int32_t>(EItem::FESTIVAL_ITEM) && monthly && monthly->monthlyIsOpen()
                ? static_cast<int32_t>(EItem::HALCY_SEED)
                : id;
        const auto items = V::SheetData<ItemSheetData>();
        const auto row = items ? items->GetRowData(shown, true) : nullptr;
        if (row) _spriteName = row->spriteName;
    }
    if (_view == nullptr) return;
    if (_view->icon_image) {
        const auto panel = V::Panel<MBalanceWinPanel>();
        engine::Sprite* sprite = panel && !_spriteName.empty() ? panel->GetSprite(_spriteName) : nullptr;
        // A null sprite is written too, because a pooled cell may still hold the icon of the item
        // it showed before.
        _view->icon_image->setSprite(sprite ? sprite->uiSprite() : nullptr);
        if (sprite) _view->icon_image->SetNativeSize();
    }
    // A single item shows no number: 1 gives an empty text and 2 gives "2". Writing the empty text
    // also clears a count left from earlier use.
    if (_view->count_text) _view->count_text->setText(num >= 2 ? std::to_string(num) : "");
}

}  // namespace Lurix
