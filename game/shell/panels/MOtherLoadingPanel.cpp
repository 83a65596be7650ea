// The scene-switch screen.
#include "game/shell/panels/MOtherLoadingPanel.h"

#include "game/shell/MUIModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MOtherLoadingPanel, "Lurix.MOtherLoadingPanel")

MOtherLoadingPanel::MOtherLoadingPanel()
    : VOtherLoadingPanel(MUIModule::GetUIAssetShortPath("other_loading_panel", EUIAsset::Panel)) {}

}  // namespace Lurix
