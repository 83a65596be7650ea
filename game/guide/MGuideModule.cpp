// The tutorial steps.
#include "game/guide/MGuideModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGuideModule, "Lurix.MGuideModule")

}  // namespace Lurix
