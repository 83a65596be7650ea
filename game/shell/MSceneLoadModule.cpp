// Game scene-loading module.
#include "game/shell/MSceneLoadModule.h"

#include "game/shell/MLaunchLoader.h"

namespace Lurix {

// Hands the framework's scene loading a newly made MLaunchLoader, and adds no other behaviour.
ENGINE_TYPE_DEFINE(MSceneLoadModule, "Lurix.MSceneLoadModule")

MSceneLoadModule::MSceneLoadModule() : VSceneLoadModule(std::make_shared<MLaunchLoader>()) {}

}  // namespace Lurix
