// Local wall times and the instants they name. A local date-time is what the device's clock
// shows; the real time between two of them is not their difference when the zone's offset
// changed in between (daylight saving). Count-downs measure real time through these.
#pragma once

#include <cstdint>

#include "engine/time/Time.h"

namespace engine::LocalZone {

// The UTC date-time a local wall time names, with the offset in force at that moment. A wall time
// of the hour the autumn change repeats names the pass ToLocal marked in it (local wall times made
// here and by the clock carry the mark below a microsecond), and its first pass (summer time)
// when unmarked, as in archives written before; one the spring change skips is read with the
// offset before the change. While the clock is pinned the zone counts as UTC, the pin's own rule.
DateTime ToUtc(DateTime local);
// The local wall time of a UTC date-time, marked with its pass in the repeated hour.
DateTime ToLocal(DateTime utc);
// Real time in ticks from one local wall time to another.
int64_t TicksBetween(DateTime fromLocal, DateTime toLocal);
// The local wall time the given real time after a local wall time.
DateTime AddTicks(DateTime local, int64_t ticks);
// Moves the clock's offset so that the local clock reads that wall time now.
void MoveClockTo(DateTime local);
// The zone's rules are read once, as the C library reads them; a program that changes them
// (TZ, then tzset) says so here, and the offsets remembered are asked again.
void RulesChanged();

}  // namespace engine::LocalZone
