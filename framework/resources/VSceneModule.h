// Holds the current scene logic.
// The framework registers it at boot; its work comes with the resource modules.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class VSceneModule : public VModule {
    ENGINE_TYPE(VSceneModule, VModule)
};

}  // namespace Lurix
