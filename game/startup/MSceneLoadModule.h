// The game's scene-loading module, in place of the framework's: it carries the game's launch
// loader.
#pragma once

#include "framework/resources/VSceneLoadModule.h"

namespace Lurix {

class MSceneLoadModule : public VSceneLoadModule {
    ENGINE_TYPE(MSceneLoadModule, VSceneLoadModule)

    MSceneLoadModule();
};

}  // namespace Lurix
