// The tool basket's help page.
#include "game/rewards/panels/MToolBasketHelpPanel.h"

#include <any>

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/levels/panels/MGameEntryPanel.h"
#include "game/rewards/panels/MToolBasketPanel.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(ToolBasketHelpView, "Lurix.ToolBasketHelpView")
ENGINE_TYPE_DEFINE(MToolBasketHelpPanel, "Lurix.MToolBasketHelpPanel")

void ToolBasketHelpView::BindFields() {
    VView::BindFields();
    Bind("bg_button", bg_button);
    Bind("close_button", close_button);
}

void MToolBasketHelpPanel::DoStart() {
    MPanel::DoStart();
    ToolBasketHelpView* built = GetView<ToolBasketHelpView>();
    if (built == nullptr || built == _view.get()) return;
    _view = built;
    using Click = engine::Delegate<void()>;
    for (const auto* button : {&_view->bg_button, &_view->close_button}) {
        if (*button) (*button)->onClick += Click::Bind(this, &MToolBasketHelpPanel::OnBgBtnClick);
    }
}

void MToolBasketHelpPanel::Open(bool direct, const VArgs& args) {
    MPanel::Open(direct, args);
    DoStart();
    const bool* fromPanel = args.empty() ? nullptr : std::any_cast<bool>(&args.front());
    _isToolBasketPanel = fromPanel != nullptr && *fromPanel;
}

void MToolBasketHelpPanel::OnBgBtnClick() {
    const auto ui = V::UIModule();
    if (!ui) return;
    ui->ClosePanel<MToolBasketHelpPanel>();
    if (_isToolBasketPanel) {
        ui->OpenPanel<MToolBasketPanel>();
    } else {
        ui->OpenPanel<MGameEntryPanel>();
    }
}

}  // namespace Lurix
