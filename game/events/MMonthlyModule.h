// The Monthly mission event.
// The entry registers it in its place; its work comes with its feature.
#pragma once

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

    // Days left in the calendar month, and seconds to its end; the Monthly event fills them.
    virtual int32_t LastDay() { return 0; }
    virtual int32_t CountDownMonthlyTime() { return 0; }
};

}  // namespace Lurix
