// Periods of the timed rewards.
#include "game/rewards/RewardPeriod.h"

#include <algorithm>
#include <limits>

#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "game/base/MTools.h"
#include "game/base/records/EventRecords.h"
#include "game/base/tables/Activity_openSheetData.h"
#include "game/events/MActivityOpenModule.h"

namespace Lurix {

// Takes a snapshot of a schedule row and measures a period against a stamp given in ticks. Read
// keeps the closed defaults unless the service exists, the function is open and its record has a
// row, so the other fields carry meaning only while open is true. LastDayTime is built from
// Seconds and Elapsed, LastDay works on the ticks directly, and InTime leaves the test to the
// schedule service.
RewardSchedule RewardSchedule::Read(EActivityOpenFunc func) {
    RewardSchedule schedule;
    const auto service = V::Module<MActivityOpenModule>();
    if (!service || !service->IsOpen(func)) return schedule;
    const auto record = service->GetOpenData(func);
    const auto row = record ? record->row() : nullptr;
    if (!row) return schedule;
    schedule.open = true;
    schedule.deadlineType = row->deadline_type;
    schedule.count = static_cast<int32_t>(row->deadline.size());
    schedule.week = service->WeekDeadlineType(record);
    schedule.firstDays = row->deadline.empty() ? 0 : row->deadline.front();
    return schedule;
}

int64_t RewardPeriod::Seconds(int32_t deadlineType, int32_t openDays, int64_t stampTicks) {
    const int64_t days = static_cast<int64_t>(openDays) * kDaySeconds;
    if (deadlineType == 2) return days;
    if (deadlineType != 1) return 0;
    // With openDays 2 and a stamp at 18:00 (64800 seconds into its day) this gives 172800 - 64800
    // = 108000 seconds, or 30 hours.
    return days - MTools::SecondsOfDay(engine::DateTime(stampTicks));
}

int32_t RewardPeriod::Elapsed(int64_t stampTicks, int64_t nowTicks) {
    return MTools::SecondsUntil(nowTicks, stampTicks);
}

bool RewardPeriod::InTime(int64_t period, int64_t stampTicks) {
    const auto service = V::Module<MActivityOpenModule>();
    // The service takes 32-bit seconds: a negative period becomes 0 and a huge one is capped,
    // where a bare cast would change its value.
    const auto seconds =
        static_cast<int32_t>(std::clamp<int64_t>(period, 0, std::numeric_limits<int32_t>::max()));
    return service && service->IsInTime(seconds, engine::DateTime(stampTicks));
}

int32_t RewardPeriod::LastDayTime(int32_t deadlineType, int32_t openDays, int64_t stampTicks,
                                  int64_t nowTicks) {
    const int64_t left = Seconds(deadlineType, openDays, stampTicks) - Elapsed(stampTicks, nowTicks);
    // Exactly 86400 seconds still count down, 86401 give 0.
    if (left > kDaySeconds) return 0;
    return static_cast<int32_t>(std::max<int64_t>(left, std::numeric_limits<int32_t>::min()));
}

int32_t RewardPeriod::LastDay(int32_t openDays, int64_t stampTicks, int64_t nowTicks) {
    int64_t ticks = 0;
    if (__builtin_sub_overflow(nowTicks, stampTicks, &ticks)) return 0;
    const int64_t days = ticks / engine::DateTime::TicksPerDay;
    // The division drops the part day: 2.5 days into a period of 3, days is 2 and the result 1.
    return days < openDays ? static_cast<int32_t>(openDays - days) : 0;
}

}  // namespace Lurix
