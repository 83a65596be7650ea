// The farm panels' time labels.
#include "game/home/panels/TaskTimeText.h"

#include "game/base/MTools.h"

namespace Lurix {

namespace {

// Turns a count of seconds into label text: MTools::TimeFormatToMS splits it into minutes and
// seconds, and the two fixed-width formats pad each part to two digits here. A longer number
// passes through whole, so 100 minutes stays 100.
std::string TwoDigits(int32_t n) {
    std::string s = std::to_string(n);
    return s.size() < 2 ? "0" + s : s;
}

}  // namespace

std::string TaskTimeText::Total(int32_t seconds) {
    const auto [m, s] = MTools::TimeFormatToMS(seconds);
    // The minute part is dropped when it is zero, while zero seconds stay: 60 s reads 1m0s.
    return m == 0 ? std::to_string(s) + "s" : std::to_string(m) + "m" + std::to_string(s) + "s";
}

std::string TaskTimeText::CountDown(int32_t seconds) {
    const auto [m, s] = MTools::TimeFormatToMS(seconds);
    return m == 0 ? TwoDigits(s) + "s" : TwoDigits(m) + "m" + TwoDigits(s) + "s";
}

std::string TaskTimeText::Clock(int32_t seconds) {
    const auto [m, s] = MTools::TimeFormatToMS(seconds);
    return TwoDigits(m) + ":" + TwoDigits(s);
}

std::string TaskTimeText::English(const std::string& digits) {
    // The digits go between the tags unchanged, so format them first.
    return "<font=\"english\" material=\"english-white\">" + digits + "</font>";
}

}  // namespace Lurix
