// Pooled game UI components.
#include "game/base/MPoolUIComponent.h"

#include "game/base/MUIModule.h"

namespace Lurix {

// Resolves the short template name to its component asset path before the framework's pooled base
// receives it.
ENGINE_TYPE_DEFINE(MPoolUIComponent, "Lurix.MPoolUIComponent")

MPoolUIComponent::MPoolUIComponent(const std::string& templateName, engine::SceneObject* parent)
    : VPoolUIComponent(MUIModule::GetUIAssetShortPath(templateName, EUIAsset::Component), parent) {}

}  // namespace Lurix
