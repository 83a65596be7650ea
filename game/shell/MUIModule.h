// The game's UI module, in place of the framework's panel manager: the game's panels, their
// template paths and the canvas scaling come with the game's panels.
#pragma once

#include "framework/ui/VUIModule.h"

namespace Lurix {

class MUIModule : public VUIModule {
    ENGINE_TYPE(MUIModule, VUIModule)
};

}  // namespace Lurix
