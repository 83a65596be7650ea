// Plays the sounds of the Audio table.
// The framework registers it at boot; its work comes with the resource modules.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"

namespace Lurix {

class VAudioModule : public VModule {
    ENGINE_TYPE(VAudioModule, VModule)

    // Plays row configID of the Audio table.
    void Play(int32_t configID) { (void)configID; }
};

}  // namespace Lurix
