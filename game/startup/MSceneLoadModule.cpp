// Game scene-loading module.
#include "game/startup/MSceneLoadModule.h"

#include "game/startup/MLaunchLoader.h"

namespace Lurix {

// Hands the framework's scene loading the game's own launch loader, so its loading and completion
// steps run.
ENGINE_TYPE_DEFINE(MSceneLoadModule, "Lurix.MSceneLoadModule")

MSceneLoadModule::MSceneLoadModule() : VSceneLoadModule(std::make_shared<MLaunchLoader>()) {}

}  // namespace Lurix
