// The language dialog.
#include "game/shell/panels/MLanguagePanel.h"

#include "engine/ui/LayoutGroup.h"
#include "framework/core/V.h"
#include "framework/core/VTextCase.h"
#include "framework/core/VTools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MUIModule.h"
#include "game/shell/panels/LanguageItem.h"
#include "game/shell/panels/LanguageView.h"
#include "game/shell/panels/MDialogTools.h"

namespace Lurix {

// Shows one item per entry of kLanguages in a grid. DoStart binds the view once, Open builds the
// items and lays them out, Opened lays them out again, and Close destroys them. The item list
// therefore lives only from Open to Close, and DestroyItems may be called at either end.
ENGINE_TYPE_DEFINE(MLanguagePanel, "Lurix.MLanguagePanel")

std::vector<std::string> MLanguagePanel::PreLoadComponents(const VArgs& args) {
    std::vector<std::string> list = MPanel::PreLoadComponents(args);
    list.push_back(MUIModule::GetUIAssetShortPath(LanguageItem::kTemplateName, EUIAsset::Component));
    return list;
}

void MLanguagePanel::DoStart() {
    MPanel::DoStart();
    LanguageView* built = GetView<LanguageView>();
    // A repeated start that finds the same view stops here, so the close button is not bound a
    // second time.
    if (built == nullptr || built == view.get()) return;
    view = built;
    MDialogTools::OnClick(view->close_button, this, &MLanguagePanel::OnClickCloseButton);
    MDialogTools::SetText(view->title_text, VTextCase::Upper(VTools::GetLanguageText(kTitleText)));
}

void MLanguagePanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    if (!view || !view->content_rect) return;
    // An opening without a close in between must not pile up a second list.
    DestroyItems();
    for (const engine::SystemLanguage language : kLanguages) {
        // Items are created under the content rect in the order of kLanguages, which is the order
        // the grid receives them.
        _language_list.push_back(std::make_shared<LanguageItem>(view->content_rect->sceneObject(), language));
    }
    // Laid out at once too, so the opening animation shows the final cells.
    LayOut();
}

void MLanguagePanel::Opened() {
    MPanel::Opened();
    LayOut();
}

void MLanguagePanel::LayOut() {
    if (!view || !view->content_grid || !view->content_rect) return;
    view->content_grid->setSpacing({11, 11});
    // The gap is taken off before halving, so two cells and one gap fill the width: 711 gives
    // cells of 350, and 350 + 11 + 350 is 711 again.
    view->content_grid->setCellSize({(view->content_rect->rect().width - 11) * 0.5f, 158});
    engine::LayoutGroup::RebuildNow(view->content_rect.get());
}

void MLanguagePanel::Close(bool direct, bool gcAssetsMemoryWhenClosed) {
    DestroyItems();
    MPanel::Close(direct, gcAssetsMemoryWhenClosed);
}

void MLanguagePanel::DestroyItems() {
    // Each item is destroyed explicitly before its pointer is dropped. With the list empty, a
    // further call does nothing.
    for (const auto& item : _language_list) item->DoDestroy();
    _language_list.clear();
}

void MLanguagePanel::OnClickCloseButton() {
    MDialogTools::PlayClick();
    if (const auto ui = V::UIModule()) ui->ClosePanel<MLanguagePanel>(false);
}

}  // namespace Lurix
