// Frame clock, calendar arithmetic and the wall clock.
#include "engine/time/Time.h"

#include "engine/time/LocalZone.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

namespace engine {

// Keeps three separate things: the frame clock, calendar arithmetic on 100 ns ticks, and the wall
// clock. BeginFrame moves scaled and unscaled time on, then NextFixedStep is called until it
// returns false, so fixed time follows scaled time in equal steps. DateTime turns ticks into a
// year, month and day through Parts and builds them back from day counts. Clock reads the system
// time, or the pinned date-time, adds its offset, and leaves the zone to LocalZone.
void Time::setTimeScale(float scale) {
    // A scale that is not a number would stall the fixed steps; keep the one in force.
    if (!std::isfinite(scale)) return;
    timeScale_ = scale < 0 ? 0.0 : static_cast<double>(scale);
}

void Time::setFixedDeltaTime(float seconds) {
    // Zero must stay out: with a step of 0, NextFixedStep would return true forever. NaN fails the
    // comparison too.
    if (seconds > 0) fixedDelta_ = seconds;
}

void Time::BeginFrame(double unscaledSeconds) {
    if (unscaledSeconds < 0) unscaledSeconds = 0;
    ++frameCount_;
    unscaledDelta_ = unscaledSeconds;
    // The scale is read once here, so a change made during a frame first shows in the next one.
    delta_ = unscaledSeconds * timeScale_;
    unscaledTime_ += unscaledSeconds;
    time_ += delta_;
}

bool Time::NextFixedStep() {
    // A small tolerance keeps a frame time equal to the fixed step from skipping a step
    // to rounding.
    if (fixedTime_ + fixedDelta_ > time_ + 1e-9) return false;
    // Moves by one step, not up to time_, so the remainder carries over: from 0, a 0.05 frame with
    // step 0.02 gives two steps and leaves 0.01.
    fixedTime_ += fixedDelta_;
    return true;
}

void Time::DropDueFixedSteps() {
    // A remainder shorter than one step is kept, as no step is due then.
    if (fixedTime_ + fixedDelta_ <= time_ + 1e-9) fixedTime_ = time_;
}

void Time::Reset() {
    frameCount_ = 0;
    delta_ = unscaledDelta_ = time_ = unscaledTime_ = fixedTime_ = 0;
    timeScale_ = 1;
    fixedDelta_ = 0.02;
}

namespace {

constexpr int32_t kDaysToMonth365[13] = {0, 31, 59, 90, 120, 151, 181, 212, 243, 273, 304, 334, 365};
constexpr int32_t kDaysToMonth366[13] = {0, 31, 60, 91, 121, 152, 182, 213, 244, 274, 305, 335, 366};

int64_t DaysBeforeYear(int32_t year) {
    // Counts the full years before this one, with their leap days: year 1 gives 0, and 2001 gives
    // 730000 + 500 - 20 + 5 = 730485.
    const int64_t y = year - 1;
    return y * 365 + y / 4 - y / 100 + y / 400;
}

int64_t RoundTicks(double value) {
    return static_cast<int64_t>(std::llround(value));
}

}  // namespace

bool DateTime::IsLeapYear(int32_t year) {
    return year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
}

int32_t DateTime::DaysInMonth(int32_t year, int32_t month) {
    month = std::clamp(month, 1, 12);
    const int32_t* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    return table[month] - table[month - 1];
}

DateTime::DateTime(int32_t year, int32_t month, int32_t day, int32_t hour, int32_t minute, int32_t second,
                   int32_t millisecond) {
    year = std::clamp(year, 1, 9999);
    month = std::clamp(month, 1, 12);
    day = std::clamp(day, 1, DaysInMonth(year, month));
    const int32_t* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    const int64_t days = DaysBeforeYear(year) + table[month - 1] + day - 1;
    ticks_ = days * TicksPerDay + hour * TicksPerHour + minute * TicksPerMinute + second * TicksPerSecond +
             millisecond * TicksPerMillisecond;
}

void DateTime::Parts(int32_t& year, int32_t& month, int32_t& day) const {
    int64_t n = ticks_ / TicksPerDay;
    const int64_t y400 = n / 146097;
    n -= y400 * 146097;
    int64_t y100 = n / 36524;
    // The last day of a 400-year cycle has n = 146096, exactly 4 * 36524, because the fourth
    // century is a day longer; it still belongs to that century.
    if (y100 == 4) y100 = 3;
    n -= y100 * 36524;
    const int64_t y4 = n / 1461;
    n -= y4 * 1461;
    int64_t y1 = n / 365;
    // Likewise December 31 of a leap year: 1460 / 365 is 4, but the day belongs to the fourth
    // year, as its day 365.
    if (y1 == 4) y1 = 3;
    n -= y1 * 365;
    year = static_cast<int32_t>(y400 * 400 + y100 * 100 + y4 * 4 + y1 + 1);
    const int32_t* table = IsLeapYear(year) ? kDaysToMonth366 : kDaysToMonth365;
    int32_t m = 1;
    while (m < 12 && n >= table[m]) ++m;
    month = m;
    // Day 59 (from 0) of a leap year stops at m = 2, since 59 < 60, and gives 59 - 31 + 1 = 29
    // February.
    day = static_cast<int32_t>(n - table[m - 1] + 1);
}

int32_t DateTime::year() const {
    int32_t y, m, d;
    Parts(y, m, d);
    return y;
}
int32_t DateTime::month() const {
    int32_t y, m, d;
    Parts(y, m, d);
    return m;
}
int32_t DateTime::day() const {
    int32_t y, m, d;
    Parts(y, m, d);
    return d;
}
int32_t DateTime::dayOfYear() const {
    return static_cast<int32_t>(ticks_ / TicksPerDay - DaysBeforeYear(year())) + 1;
}

DateTime DateTime::AddDays(double days) const {
    return DateTime(ticks_ + RoundTicks(days * TicksPerDay));
}
DateTime DateTime::AddHours(double hours) const {
    return DateTime(ticks_ + RoundTicks(hours * TicksPerHour));
}
DateTime DateTime::AddMinutes(double minutes) const {
    return DateTime(ticks_ + RoundTicks(minutes * TicksPerMinute));
}
DateTime DateTime::AddSeconds(double seconds) const {
    return DateTime(ticks_ + RoundTicks(seconds * TicksPerSecond));
}

DateTime DateTime::AddMonths(int32_t months) const {
    int32_t y, m, d;
    Parts(y, m, d);
    // Months counted from 0 let the division carry into the year. 2024-01-31 plus 1 gives 24289,
    // so year 2024, month 2, and the day is cut to 29.
    int32_t index = y * 12 + (m - 1) + months;
    const int32_t ny = index / 12;
    const int32_t nm = index % 12 + 1;
    const int32_t nd = std::min(d, DaysInMonth(ny, nm));
    return DateTime(DateTime(ny, nm, nd).ticks_ + ticks_ % TicksPerDay);
}

std::string DateTime::ToString() const {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year(), month(), day(), hour(), minute(),
                  second());
    return buf;
}

namespace {

// 0001-01-01 to 1970-01-01
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;

DateTime FromUnixMicros(int64_t micros) {
    // A microsecond is ten ticks, so the last digit stays 0 here, leaving room for LocalZone's
    // pass mark.
    return DateTime(kUnixEpochTicks + micros * 10);
}

}  // namespace

DateTime Clock::UtcNow() {
    // Gives the same value as LocalNow while pinned, matching LocalZone, which then returns times
    // unconverted.
    if (pinned_) return pinned_->AddTicks(offset_);
    const auto now = std::chrono::system_clock::now();
    const int64_t micros =
        std::chrono::duration_cast<std::chrono::microseconds>(now.time_since_epoch()).count();
    return FromUnixMicros(micros).AddTicks(offset_);
}

DateTime Clock::LocalNow() {
    if (pinned_) return pinned_->AddTicks(offset_);
    return LocalZone::ToLocal(UtcNow());
}

}  // namespace engine
