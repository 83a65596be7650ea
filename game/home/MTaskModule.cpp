// The farm task chain.
#include "game/home/MTaskModule.h"

#include "framework/core/V.h"
#include "game/shell/MArchiveModule.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(MTaskModule, "Lurix.MTaskModule")

std::shared_ptr<MTaskDynamicData> MTaskModule::GetTaskData(int32_t taskKey) {
    const auto archive = V::ArchiveModule<MArchiveModule>();
    return archive ? archive->taskData.GetData(taskKey) : nullptr;
}

}  // namespace Lurix
