// The farm task chain.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <cstdint>
#include <vector>

#include "framework/core/VModule.h"

namespace Lurix {

class MTaskModule : public VModule {
    ENGINE_TYPE(MTaskModule, VModule)

    // Launch step: rebuilds the task lists; the farm tasks fill it.
    virtual void InitAfterSheetLoadComplete() {}
    // Launch step: unlocks the first task; the farm tasks fill it.
    virtual void TryTriggerFirstTask() {}

    // Tasks waiting to be started and tasks under way.
    std::vector<int32_t> waitDoTaskKeys;
    std::vector<int32_t> doingTaskKeys;
};

}  // namespace Lurix
