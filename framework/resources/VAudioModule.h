// Plays the sounds of the Audio table.
// The framework registers it at boot; its work comes with the resource modules.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class VAudioModule : public VModule {
    ENGINE_TYPE(VAudioModule, VModule)
};

}  // namespace Lurix
