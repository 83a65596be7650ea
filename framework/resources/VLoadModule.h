// Loads reference-counted bundles and their main assets.
// The framework registers it at boot; its work comes with the resource modules.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class VLoadModule : public VModule {
    ENGINE_TYPE(VLoadModule, VModule)
};

}  // namespace Lurix
