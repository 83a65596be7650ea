// What the wheel, the super lottery and the tool basket read of their schedule row, and the
// length and count-downs of a running period. Each feature keeps its own stamp (the period's
// start) and open-days count in the archive; these helpers only measure them.
#pragma once

#include <cstdint>

namespace Lurix {

enum class EActivityOpenFunc : int32_t;

struct RewardSchedule {
    // Unlocked and switched on.
    bool open = false;
    int32_t deadlineType = 0;
    // How many week days the row lists, and today's place among them (-1 for an empty list,
    // the count when today is not listed).
    int32_t count = 0;
    int32_t week = -1;
    // The first deadline value: the days of a days-from-first-open period.
    int32_t firstDays = 0;

    bool TodayListed() const { return week >= 0 && week < count; }
    // Days left in the week-day run, today included.
    int32_t DaysLeftInWeek() const { return count - week; }

    // The feature's row as the schedule service has it now (closed when it has none).
    static RewardSchedule Read(EActivityOpenFunc func);
};

class RewardPeriod {
  public:
    static constexpr int64_t kDaySeconds = 86400;

    // The period's length in seconds: openDays whole days from the stamp for deadline type 2,
    // ending at local midnight after the last day for type 1 (less the seconds of day of the
    // stamp), none for any other type.
    static int64_t Seconds(int32_t deadlineType, int32_t openDays, int64_t stampTicks);
    // Whole seconds from the stamp to now, truncated toward zero.
    static int32_t Elapsed(int64_t stampTicks, int64_t nowTicks);
    // Now lies in the half-open window from the stamp to the stamp plus period seconds (the
    // schedule service's test).
    static bool InTime(int64_t period, int64_t stampTicks);
    // The seconds left when a day or less remains, else 0 (0 or below: no count-down).
    static int32_t LastDayTime(int32_t deadlineType, int32_t openDays, int64_t stampTicks, int64_t nowTicks);
    // Whole days left: openDays less the whole days since the stamp, never below 0.
    static int32_t LastDay(int32_t openDays, int64_t stampTicks, int64_t nowTicks);
};

}  // namespace Lurix
