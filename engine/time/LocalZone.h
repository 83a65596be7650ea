// Local wall times and the instants they name. A local date-time is what the device's clock
// shows; the real time between two of them is not their difference when the zone's offset
// changed in between (daylight saving). Count-downs measure real time through these.
#pragma once

#include <cstdint>

#include "engine/time/Time.h"

namespace engine::LocalZone {

// The UTC date-time a local wall time names, with the offset in force at that moment (a wall
// time the autumn change repeats names one of its two passes). While the clock is pinned the zone
// counts as UTC, the pin's own rule.
DateTime ToUtc(DateTime local);
// The local wall time of a UTC date-time.
DateTime ToLocal(DateTime utc);
// Real time in ticks from one local wall time to another.
int64_t TicksBetween(DateTime fromLocal, DateTime toLocal);
// The local wall time the given real time after a local wall time.
DateTime AddTicks(DateTime local, int64_t ticks);

}  // namespace engine::LocalZone
