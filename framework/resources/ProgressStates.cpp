// Types of the game machine's progress states.
#include "framework/resources/VAssetsCacheState.h"
#include "framework/resources/VLoadingState.h"
#include "framework/resources/VProgressState.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(VProgressState, "Lurix.VProgressState")
ENGINE_TYPE_DEFINE(VAssetsCacheState, "Lurix.VAssetsCacheState")
ENGINE_TYPE_DEFINE(VLoadingState, "Lurix.VLoadingState")

}  // namespace Lurix
