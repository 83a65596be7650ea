// Holds the asset and instance pools.
// The framework registers it at boot; its work comes with the resource modules.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class VPoolModule : public VModule {
    ENGINE_TYPE(VPoolModule, VModule)
};

}  // namespace Lurix
