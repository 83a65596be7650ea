// The pass screens' times.
#include "game/farmnote/ZuvuNoteTime.h"

#include <algorithm>

#include "game/base/MTools.h"

namespace Lurix {

namespace {

// Works out how much of the offer is left and turns a second count into countdown text; neither
// function keeps state.
std::string TwoDigits(int32_t value) {
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

}  // namespace

int32_t ZuvuNoteOfferSecondsLeft(int32_t totalTime, engine::DateTime firstOpen, engine::DateTime now) {
    constexpr int64_t kDay = 86400;
    const int64_t sinceMidnight =
        static_cast<int64_t>(MTools::SecondsUntil(now.ticks(), firstOpen.date().ticks()));
    // With a total of 864000, 129600 seconds after that midnight, 864000 - 129600 - 86400 leaves
    // 648000.
    const int64_t left = static_cast<int64_t>(totalTime) - sinceMidnight - kDay;
    return static_cast<int32_t>(std::clamp<int64_t>(left, INT32_MIN, INT32_MAX));
}

std::string ZuvuNoteCountdownText(int32_t seconds) {
    const int32_t s = std::max(0, seconds);
    const int32_t days = s / 86400;
    const int32_t hours = s % 86400 / 3600;
    const int32_t minutes = s % 3600 / 60;
    // 90000 seconds give 01d01h and 3661 give 01h01m: the remainder is cut off, not rounded.
    if (days >= 1) return TwoDigits(days) + "d" + TwoDigits(hours) + "h";
    return TwoDigits(hours) + "h" + TwoDigits(minutes) + "m";
}

}  // namespace Lurix
