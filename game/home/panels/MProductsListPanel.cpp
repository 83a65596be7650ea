// The list of the farm's products.
#include "game/home/panels/MProductsListPanel.h"

#include "engine/ui/GridLayout.h"
#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/records/HomeRecords.h"
#include "game/home/panels/ProductItem.h"
#include "game/home/tables/CropsSheetData.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Fills a three-column grid with one ProductItem per crop record in the archive, below a line with
// the fixed base income. DoStart sets up labels and grid once, PreLoadComponents names the item
// template that Open builds from, and Open appends the items. Close destroys them again, so each
// opening starts from an empty list and reads the records afresh.
ENGINE_TYPE_DEFINE(MProductsListPanel, "Lurix.MProductsListPanel")

namespace {

// Three cells and two gaps make a row 3 * 240 + 2 * 16 = 752 units wide; the viewport has to hold
// that if the size or column count changes.
constexpr engine::Vector2 kCell{240, 260};
constexpr engine::Vector2 kSpacing{16, 20};
constexpr int32_t kColumns = 3;

}  // namespace

void MProductsListPanel::DoStart() {
    MPanel::DoStart();
    ProductsListView* built = GetView<ProductsListView>();
    // Keeps the click handler from being attached twice, while a view that is still missing leaves
    // the setup to a later call.
    if (built == nullptr || _started) return;
    _started = true;
    _view = built;
    MDialogTools::OnClick(_view->close_button, this, &MProductsListPanel::OnClickCloseButton);
    MDialogTools::SetLabel(_view->title_text, kTitleText);
    MDialogTools::SetLabel(_view->base_label_text, kBaseLabel);
    if (_view->viewport_rect) {
        if (auto* grid = _view->viewport_rect->sceneObject()->GetComponent<engine::GridLayout>()) {
            grid->setCellSize(kCell);
            grid->setSpacing(kSpacing);
            grid->setConstraint(engine::GridConstraint::FixedColumnCount);
            grid->setConstraintCount(kColumns);
        }
    }
}

std::vector<std::string> MProductsListPanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    // Added to the base class's list rather than replacing it, so whatever the panel itself needs
    // stays in.
    list.push_back(MUIModule::GetUIAssetShortPath(ProductItem::kTemplateName, EUIAsset::Component));
    return list;
}

void MProductsListPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (!_view) return;
    MDialogTools::SetText(
        _view->base_number_text,
        "<font=\"english\">" + MTools::CoinTextConversion(MDefine::GATHER_BASE_GOLD) + "</font>");
    const auto archive = V::ArchiveModule<MArchiveModule>();
    MAllCropDynamicData* store = archive ? &archive->cropData : nullptr;
    if (store && _view->viewport_rect) {
        // Items are created in the order of the records, which is the order the grid shows. A null
        // record or a key without a table row is skipped and leaves no gap.
        for (const auto& record : store->dynamicDataList) {
            const auto row =
                record ? V::SheetData<CropsSheetData>()->GetRowData(record->key(), true) : nullptr;
            if (!row) continue;
            _product_item_list.push_back(
                std::make_shared<ProductItem>(_view->viewport_rect->sceneObject(), row, this));
        }
        // One rebuild after the last item, instead of one for each.
        engine::LayoutGroup::RebuildNow(_view->viewport_rect.get());
    }
    if (_view->base_rect) engine::LayoutGroup::RebuildNow(_view->base_rect.get());
}

void MProductsListPanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    // Closing goes through the UI module rather than calling Close directly.
    if (const auto ui = V::UIModule()) ui->ClosePanel(this);
}

void MProductsListPanel::Close(bool direct, bool releaseAtlasWhenClosed) {
    for (const auto& item : _product_item_list) {
        // An item may already have been destroyed by other means, and DoDestroy must not run on it
        // a second time. Clearing the list afterwards only drops the panel's references, so it
        // cannot replace this loop.
        if (!item->isDestroyed()) item->DoDestroy();
    }
    _product_item_list.clear();
    MPanel::Close(direct, releaseAtlasWhenClosed);
}

}  // namespace Lurix
