// The farm task chain.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Event.h"
#include "framework/core/VModule.h"
#include "game/home/HomeRecords.h"

namespace Lurix {

class MTaskModule : public VModule {
    ENGINE_TYPE(MTaskModule, VModule)

    // Launch step: rebuilds the task lists; the farm tasks fill it.
    virtual void InitAfterSheetLoadComplete() {}
    // Launch step: unlocks the first task; the farm tasks fill it.
    virtual void TryTriggerFirstTask() {}

    // The saved record of a task (the archive's task store), or null when it was never unlocked.
    virtual std::shared_ptr<MTaskDynamicData> GetTaskData(int32_t taskKey);
    // Raised with a tracked task when it finishes.
    engine::Event<MTaskDynamicData*> onTaskFinish;
};

}  // namespace Lurix
