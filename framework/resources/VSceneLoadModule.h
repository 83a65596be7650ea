// Runs the scene loaders, the launch loader among them.
// The framework registers it at boot; its work comes with the resource modules.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class VSceneLoadModule : public VModule {
    ENGINE_TYPE(VSceneLoadModule, VModule)
};

}  // namespace Lurix
