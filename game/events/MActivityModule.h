// The Christmas and Valentine level event.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <cstdint>

#include "framework/core/VArgs.h"
#include "framework/core/VModule.h"
#include "framework/ui/VPanel.h"

namespace Lurix {

enum class EActivityOpenState : int32_t { Common = 0, Win = 1, Loss = 2 };

class MActivityModule : public VModule {
    ENGINE_TYPE(MActivityModule, VModule)

    // Launch step: chooses the active event type; the level events fill it.
    virtual void InitAfterArchiveLoaded() {}

    // The result of the last event-ladder level, set by the balance.
    EActivityOpenState activityLevelOpenState = EActivityOpenState::Common;
    // The current event type (EActivityType) and the Scene row of its ladder's background.
    int32_t activityType = 0;
    int32_t activitySceneId = 0;
    // The event ladder's position before the last settled level.
    int32_t originalLevel = 0;
    // The event ladder back to the first level of its group of five.
    void ResetActivityLevel();
    // The level event of the active type is within its period; closed until the events come.
    virtual bool activityIsOpen() { return false; }
    virtual int32_t LastDay() { return 0; }
    virtual int32_t LastDayTime() { return 0; }
    // Opens the active event's ladder panel; with no event type current it opens nothing.
    virtual void OpenActivityLevelPanel(bool direct, VPanel::CallBack callback, VArgs args);
};

}  // namespace Lurix
