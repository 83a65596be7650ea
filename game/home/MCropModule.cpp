// Crops on their shared growth cycle.
#include "game/home/MCropModule.h"

#include "game/shell/MDefine.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MCropModule, "Lurix.MCropModule")

int32_t MCropModule::GetCropGrowUpSecond() {
    return MDefine::CROP_GROW_UP_SECOND;
}

}  // namespace Lurix
