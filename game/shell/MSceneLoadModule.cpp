// Game scene-loading module.
#include "game/shell/MSceneLoadModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSceneLoadModule, "Lurix.MSceneLoadModule")

}  // namespace Lurix
