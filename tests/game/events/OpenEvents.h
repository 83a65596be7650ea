// Festival and Monthly modules whose events run (or not) as the test says, installed in place of
// the game's, so the event panels stay open as they do while their event runs.
#pragma once

#include <memory>

#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"

namespace Lurix {

class RunningFestival : public MFestivalModule {
    ENGINE_TYPE(RunningFestival, MFestivalModule)
    bool festivalIsOpen() override { return open; }
    bool open = true;
};

class RunningMonthly : public MMonthlyModule {
    ENGINE_TYPE(RunningMonthly, MMonthlyModule)
    bool monthlyIsOpen() override { return open; }
    bool open = true;
};

// Both installed in the booted entry; each runs as asked.
struct OpenEvents {
    std::shared_ptr<RunningFestival> festival;
    std::shared_ptr<RunningMonthly> monthly;
    static OpenEvents Install(bool festivalOpen, bool monthlyOpen);
};

}  // namespace Lurix
