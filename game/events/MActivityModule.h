// The Christmas and Valentine level event.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"

namespace Lurix {

enum class EActivityOpenState : int32_t { Common = 0, Win = 1, Loss = 2 };

class MActivityModule : public VModule {
    ENGINE_TYPE(MActivityModule, VModule)

    // Launch step: chooses the active event type; the level events fill it.
    virtual void InitAfterArchiveLoaded() {}

    // The result of the last event-ladder level, set by the balance.
    EActivityOpenState activityLevelOpenState = EActivityOpenState::Common;
    // The event ladder's position before the last settled level.
    int32_t originalLevel = 0;
    // The event ladder back to the first level of its group of five.
    void ResetActivityLevel();
};

}  // namespace Lurix
