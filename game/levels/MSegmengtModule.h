// Chooses the player's segment from the Segment_config rows.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include "framework/core/VModule.h"

namespace Lurix {

class MSegmengtModule : public VModule {
    ENGINE_TYPE(MSegmengtModule, VModule)
};

}  // namespace Lurix
