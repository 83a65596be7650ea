// A time zone set for the length of a test and restored after it: central Europe by its rule
// (no zone files needed), an hour ahead of UTC in winter and two in summer, changing on the last
// Sundays of March (02:00 → 03:00) and October (03:00 → 02:00).
#pragma once

#include <cstdlib>
#include <ctime>
#include <optional>
#include <string>

#include "engine/time/LocalZone.h"
#include "engine/time/Time.h"

namespace testing_support {

class ZoneRule {
  public:
    static constexpr const char* kCentralEurope = "CET-1CEST,M3.5.0,M10.5.0/3";

    explicit ZoneRule(const char* rule = kCentralEurope) {
        if (const char* tz = std::getenv("TZ")) saved_ = tz;
        ::setenv("TZ", rule, 1);
        ::tzset();
        engine::LocalZone::RulesChanged();
    }
    ~ZoneRule() {
        if (saved_) {
            ::setenv("TZ", saved_->c_str(), 1);
        } else {
            ::unsetenv("TZ");
        }
        ::tzset();
        engine::LocalZone::RulesChanged();
    }
    ZoneRule(const ZoneRule&) = delete;
    ZoneRule& operator=(const ZoneRule&) = delete;

  private:
    std::optional<std::string> saved_;
};

// Moves the unpinned clock so that the local wall clock reads the given time now.
inline void SetWallClock(engine::DateTime wall) {
    engine::Clock::Pin(std::nullopt);
    engine::Clock::SetOffset(0);
    engine::LocalZone::MoveClockTo(wall);
}

}  // namespace testing_support
