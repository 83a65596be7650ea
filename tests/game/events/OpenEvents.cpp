/*
 * Registers the two event types and installs one module of each in the VEntry instance, setting
 * its open flag before it is added and initialized, so neither step can see the default of true.
 */
#include "tests/game/events/OpenEvents.h"

#include "framework/core/VEntry.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(RunningFestival, "Lurix.Test.RunningFestival")
ENGINE_TYPE_DEFINE(RunningMonthly, "Lurix.Test.RunningMonthly")

OpenEvents OpenEvents::Install(bool festivalOpen, bool monthlyOpen) {
    OpenEvents events{std::make_shared<RunningFestival>(), std::make_shared<RunningMonthly>()};
    events.festival->open = festivalOpen;
    events.monthly->open = monthlyOpen;
    VEntry::instance()->AddModule(events.festival);
    events.festival->Initialize();
    VEntry::instance()->AddModule(events.monthly);
    events.monthly->Initialize();
    return events;
}

}  // namespace Lurix
