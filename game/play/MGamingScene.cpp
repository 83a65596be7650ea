// The level scene.
#include "game/play/MGamingScene.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGamingScene, "Lurix.MGamingScene")

}  // namespace Lurix
