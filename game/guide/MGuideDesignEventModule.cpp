// The tutorial's design events.
#include "game/guide/MGuideDesignEventModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MGuideDesignEventModule, "Lurix.MGuideDesignEventModule")

}  // namespace Lurix
