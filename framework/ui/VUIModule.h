// The panel manager: opens and closes panels through their state machines.
// The framework registers it at boot; panels come with the panel manager.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class VUIModule : public VModule {
    ENGINE_TYPE(VUIModule, VModule)
};

}  // namespace Lurix
