// The launch screen.
#include "game/shell/panels/MFirstLoadingPanel.h"

#include "game/shell/MUIModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MFirstLoadingPanel, "Lurix.MFirstLoadingPanel")

MFirstLoadingPanel::MFirstLoadingPanel()
    : VFirstLoadingPanel(MUIModule::GetUIAssetShortPath("first_loading_panel", EUIAsset::Panel)) {}

}  // namespace Lurix
