// Crops on their shared growth cycle.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MCropModule : public VModule {
    ENGINE_TYPE(MCropModule, VModule)

    // Launch step: checks the saved crops against their tables; the crops feature fills it.
    virtual void InitAfterSheetLoadComplete() {}
};

}  // namespace Lurix
