// Crops on their shared growth cycle.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MCropModule : public VModule {
    ENGINE_TYPE(MCropModule, VModule)
};

}  // namespace Lurix
