// Types of the resource modules.
#include "framework/resources/VAudioModule.h"
#include "framework/resources/VSceneLoadModule.h"
#include "framework/resources/VSceneModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VAudioModule, "Lurix.VAudioModule")
ENGINE_TYPE_DEFINE(VSceneLoadModule, "Lurix.VSceneLoadModule")
ENGINE_TYPE_DEFINE(VSceneModule, "Lurix.VSceneModule")

}  // namespace Lurix
