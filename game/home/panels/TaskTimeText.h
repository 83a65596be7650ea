// The farm panels' time labels: a construction's time before it starts, its count-down while it
// runs, and the harvest's count-down.
#pragma once

#include <cstdint>
#include <string>

namespace Lurix {

class TaskTimeText {
  public:
    // Without leading zeros: 300 s reads 5m0s, 7 s reads 7s.
    static std::string Total(int32_t seconds);
    // Two digits each: 309 s reads 05m09s, 9 s reads 09s; minutes are not capped.
    static std::string CountDown(int32_t seconds);
    // Minutes and seconds joined by ":", two digits at least: 3600 s reads 60:00.
    static std::string Clock(int32_t seconds);
    // The plain-digit font around a number.
    static std::string English(const std::string& digits);
};

}  // namespace Lurix
