// engine/time: the frame clock (scaled and unscaled time, time scale, fixed step) and the
// device's local date-time as 100 ns ticks since 0001-01-01 with a settable offset.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace engine {

// The frame clock. The main loop advances it once a frame; everything else reads it.
class Time {
  public:
    static int32_t frameCount() { return frameCount_; }
    // Scaled frame time of the current frame (0 while the time scale is 0).
    static float deltaTime() { return static_cast<float>(delta_); }
    static float unscaledDeltaTime() { return static_cast<float>(unscaledDelta_); }
    // Scaled time at the start of the current frame.
    static float time() { return static_cast<float>(time_); }
    static double timeAsDouble() { return time_; }
    static float unscaledTime() { return static_cast<float>(unscaledTime_); }
    // Unscaled time since the clock was reset; the same as unscaledTime on the frame clock.
    static float realtimeSinceStartup() { return static_cast<float>(unscaledTime_); }

    static float timeScale() { return static_cast<float>(timeScale_); }
    // Negative values are taken as 0; a value that is not finite is ignored.
    static void setTimeScale(float scale);

    static float fixedDeltaTime() { return static_cast<float>(fixedDelta_); }
    static void setFixedDeltaTime(float seconds);
    static float fixedTime() { return static_cast<float>(fixedTime_); }

    // --- driven by the main loop ---
    // Starts a new frame that lasted unscaledSeconds.
    static void BeginFrame(double unscaledSeconds);
    // True (and advances fixed time) while another fixed step is due in this frame.
    static bool NextFixedStep();
    // Gives up the fixed steps still due in this frame (fixed time catches up with time).
    static void DropDueFixedSteps();
    // Back to frame 0 at time 0, scale 1, fixed step 0.02.
    static void Reset();

  private:
    static inline int32_t frameCount_ = 0;
    static inline double delta_ = 0;
    static inline double unscaledDelta_ = 0;
    static inline double time_ = 0;
    static inline double unscaledTime_ = 0;
    static inline double timeScale_ = 1;
    static inline double fixedDelta_ = 0.02;
    static inline double fixedTime_ = 0;
};

// A calendar date-time as 100 ns ticks since 0001-01-01 00:00, without a time zone.
class DateTime {
  public:
    static constexpr int64_t TicksPerMillisecond = 10'000;
    static constexpr int64_t TicksPerSecond = 10'000'000;
    static constexpr int64_t TicksPerMinute = 60 * TicksPerSecond;
    static constexpr int64_t TicksPerHour = 60 * TicksPerMinute;
    static constexpr int64_t TicksPerDay = 24 * TicksPerHour;

    constexpr DateTime() = default;
    constexpr explicit DateTime(int64_t ticks) : ticks_(ticks) {}
    // A valid calendar date-time; out-of-range parts are clamped.
    DateTime(int32_t year, int32_t month, int32_t day, int32_t hour = 0, int32_t minute = 0,
             int32_t second = 0, int32_t millisecond = 0);

    constexpr int64_t ticks() const { return ticks_; }
    int32_t year() const;
    int32_t month() const;
    int32_t day() const;
    int32_t hour() const { return static_cast<int32_t>((ticks_ / TicksPerHour) % 24); }
    int32_t minute() const { return static_cast<int32_t>((ticks_ / TicksPerMinute) % 60); }
    int32_t second() const { return static_cast<int32_t>((ticks_ / TicksPerSecond) % 60); }
    int32_t millisecond() const { return static_cast<int32_t>((ticks_ / TicksPerMillisecond) % 1000); }
    // 0 Sunday .. 6 Saturday
    int32_t dayOfWeek() const { return static_cast<int32_t>((ticks_ / TicksPerDay + 1) % 7); }
    // 1 .. 366
    int32_t dayOfYear() const;
    // Midnight of the same day.
    DateTime date() const { return DateTime(ticks_ - ticks_ % TicksPerDay); }

    DateTime AddDays(double days) const;
    DateTime AddHours(double hours) const;
    DateTime AddMinutes(double minutes) const;
    DateTime AddSeconds(double seconds) const;
    DateTime AddTicks(int64_t ticks) const { return DateTime(ticks_ + ticks); }
    DateTime AddMonths(int32_t months) const;

    static int32_t DaysInMonth(int32_t year, int32_t month);
    static bool IsLeapYear(int32_t year);

    // "2026-12-26 09:54:41"
    std::string ToString() const;

    friend constexpr bool operator==(DateTime a, DateTime b) { return a.ticks_ == b.ticks_; }
    friend constexpr auto operator<=>(DateTime a, DateTime b) { return a.ticks_ <=> b.ticks_; }

  private:
    void Parts(int32_t& year, int32_t& month, int32_t& day) const;
    int64_t ticks_ = 0;
};

// The device's wall clock. Tests and the debug panel move it with an offset or pin it.
class Clock {
  public:
    // Local date-time of the device: the UTC clock, offset included, with the zone's offset in
    // force at that instant (LocalZone::ToLocal of UtcNow).
    static DateTime LocalNow();
    // UTC date-time, plus the offset.
    static DateTime UtcNow();

    static void SetOffset(int64_t ticks) { offset_ = ticks; }
    static int64_t offset() { return offset_; }
    // Pins the local clock to a fixed date-time (UTC follows with the device's zone
    // difference taken as 0); nullopt returns to the real clock.
    static void Pin(std::optional<DateTime> localNow) { pinned_ = localNow; }
    static bool pinned() { return pinned_.has_value(); }
    static void Reset() {
        offset_ = 0;
        pinned_.reset();
    }

  private:
    static inline int64_t offset_ = 0;
    static inline std::optional<DateTime> pinned_;
};

}  // namespace engine
