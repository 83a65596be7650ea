// What the folders outside the events ask of the Festival and the Monthly event: whether each
// runs, and the Monthly energy's cap and countdown lock. The event modules derive from these, so
// V::Module<MFestivalState>() finds the Festival module itself, and finds nothing where it is
// not registered, just as the module's own lookup did.
#pragma once

#include <cstdint>

#include "framework/core/VModule.h"

namespace Lurix {

class MFestivalState : public VModule {
    ENGINE_TYPE(MFestivalState, VModule)

    // The open test; it starts the period on the first poll and restarts it as its type says, so
    // it writes the archive.
    virtual bool festivalIsOpen() = 0;
    // The registered module's open test; false without the module.
    static bool IsOpen();
};

class MMonthlyState : public VModule {
    ENGINE_TYPE(MMonthlyState, VModule)

    // The open test; it starts the first period, so it writes the archive.
    virtual bool monthlyIsOpen() = 0;
    // The registered module's open test; false without the module.
    static bool IsOpen();
    // The energy cap: the Item table's initial amount of energy; 0 without that row.
    virtual int32_t maxEnergy() const = 0;

    // Set: the energy is full and the refill countdown stands still.
    bool isCountDownLock = false;
};

}  // namespace Lurix
