// The Festival event module. What the shell needs of it so far: putting the Festival ladder back
// to its chapter's first level once it ran past the chapter. Chapters come with the Festival
// event; until then no chapter is known and the level stays as it is.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"

namespace Lurix {

class MFestivalModule : public VModule {
    ENGINE_TYPE(MFestivalModule, VModule)

    // The event's window comes with the Festival event; until then it is never open.
    virtual bool festivalIsOpen() { return false; }
    // Launch step: the current chapter of the open event; the Festival event fills it.
    virtual void InitFestival() {}

    virtual void JudgeFestivalLevel() {}
    // The chapter reward of a level key; 0 until the chapters come with the event.
    virtual int32_t GetFestivalChaperReward(int32_t level) { return (void)level, 0; }
    // Completes the missions the counters reached; the missions come with the event.
    virtual void CheckTaskComplete() {}

    // Set while a level starts with the event open; the level loading opens the event panel then.
    bool isLoadAssets = false;

    virtual int32_t LastDay() { return 0; }
    virtual int32_t LastDayTime() { return 0; }
};

}  // namespace Lurix
