// Farm buildings built and evolved with stars.
#include "game/home/MBuildingModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MBuildingModule, "Lurix.MBuildingModule")

}  // namespace Lurix
