// Billboard registration.
#include "engine/world3d/Billboard.h"

namespace engine {

ENGINE_TYPE_DEFINE(Billboard, "Engine.Billboard")

}  // namespace engine
