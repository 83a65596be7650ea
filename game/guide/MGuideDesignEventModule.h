// The tutorial's design events.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MGuideDesignEventModule : public VModule {
    ENGINE_TYPE(MGuideDesignEventModule, VModule)
};

}  // namespace Lurix
