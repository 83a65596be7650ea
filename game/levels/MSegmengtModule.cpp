// Chooses the player's segment from the Segment_config rows.
#include "game/levels/MSegmengtModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MSegmengtModule, "Lurix.MSegmengtModule")

}  // namespace Lurix
