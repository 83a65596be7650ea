// The Monthly mission event.
// The entry registers it in its place; its work comes with its feature.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"

namespace Lurix {

class MMonthlyModule : public VModule {
    ENGINE_TYPE(MMonthlyModule, VModule)

    // The event's window comes with the Monthly event; until then it is never open.
    virtual bool monthlyIsOpen() { return false; }

    // Set while a level starts with the event open; the level loading opens the event panel then.
    bool isLoadAssets = false;
    // Launch step: energy limit, shop stock and chapters; the Monthly event fills it.
    virtual void InitMonthly() {}
    // Calendar-month rollover of the event; the Monthly event fills it.
    virtual void CountDownResetAll() {}
    // The chapter reward of a level key; 0 until the chapters come with the event.
    virtual int32_t GetMonthlyChaperReward(int32_t level) { return (void)level, 0; }
    // Completes the missions the counters reached; the missions come with the event.
    virtual void CheckTaskComplete() {}

    // The energy cap: the Item table's initial amount of energy (10011).
    int32_t maxEnergy() const;
    // Set: the energy refill count-down stands still.
    bool isCountDownLock = false;

    // Days left in the calendar month, and seconds to its end; the Monthly event fills them.
    virtual int32_t LastDay() { return 0; }
    virtual int32_t CountDownMonthlyTime() { return 0; }
};

}  // namespace Lurix
