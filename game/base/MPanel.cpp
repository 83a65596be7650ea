// The game panel base.
#include "game/base/MPanel.h"

#include "engine/ui/Input.h"
#include "framework/core/V.h"
#include "game/base/MUIModule.h"

namespace Lurix {

// Passes a press of the back key to OnKeydownBackspace when the panel is open, or asked to open,
// and is on top.
ENGINE_TYPE_DEFINE(MPanel, "Lurix.MPanel")

MPanel::MPanel(const std::string& templateName, int32_t depth)
    : VPanel(MUIModule::GetUIAssetShortPath(templateName, EUIAsset::Panel), depth) {}

void MPanel::DoUpdate() {
    VPanel::DoUpdate();
    if (!engine::Input::GetKeyDown(engine::Key::Back)) return;
    if (!isOpened() && !requestOpened()) return;
    const auto ui = V::UIModule();
    if (ui && ui->IsPanelOnTop(this, false, nullptr, false)) OnKeydownBackspace();
}

void MPanel::OnKeydownBackspace() {
    const auto ui = V::UIModule();
    if (!ui) return;
    // The rule runs before the close and may use up the key; with no rule set the panel closes
    // directly.
    if (backKeyRule != nullptr && backKeyRule(*this)) return;
    ui->ClosePanel(this, false, nullptr, false);
}

}  // namespace Lurix
