// The tutorial's design events.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"

namespace Lurix {

class MGuideDesignEventModule : public VModule {
    ENGINE_TYPE(MGuideDesignEventModule, VModule)

    // Sends the tutorial design event of that 1-based number; numbers without a step do nothing
    // (the steps come with the guide).
    virtual void NewDesign(int32_t index) { (void)index; }
};

}  // namespace Lurix
