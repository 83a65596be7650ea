// The pass screens' times: the paid-tier offer's remaining time and the countdown text.
#pragma once

#include <cstdint>
#include <string>

#include "engine/time/Time.h"

namespace Lurix {

// The offer lasts until one day before the end of a window of totalTime seconds that starts at
// local midnight of the first-open day; negative once it ended (and for a total of 0).
int32_t ZuvuNoteOfferSecondsLeft(int32_t totalTime, engine::DateTime firstOpen, engine::DateTime now);

// "DDdHHh" while a day or more is left, else "HHhMMm"; two digits each, a negative value as 0.
std::string ZuvuNoteCountdownText(int32_t seconds);

}  // namespace Lurix
