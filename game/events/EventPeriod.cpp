// The shared period rules of the Festival and Monthly events.
#include "game/events/EventPeriod.h"

#include <algorithm>
#include <limits>

#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "game/base/records/EventRecords.h"
#include "game/base/tables/Activity_openSheetData.h"
#include "game/events/MActivityOpenModule.h"

namespace Lurix {
namespace EventPeriod {

// Without the service, record or row the defaults come back: closed, type 0, no deadline and week
// -1.
EventSchedule Read(int32_t func) {
    EventSchedule s;
    const auto service = V::Module<MActivityOpenModule>();
    if (!service) return s;
    const auto which = static_cast<EActivityOpenFunc>(func);
    const auto record = service->GetOpenData(which);
    const auto row = record ? record->row() : nullptr;
    if (!row) return s;
    s.open = service->IsOpen(which);
    s.type = row->deadline_type;
    s.deadline = row->deadline;
    // Other types keep week at -1, which WeekDaysOpen treats as closed.
    if (s.type == 1) s.week = service->WeekDeadlineType(record);
    return s;
}

bool IsInTime(int64_t totalSeconds, engine::DateTime start) {
    const auto service = V::Module<MActivityOpenModule>();
    return service && service->IsInTime(totalSeconds, start);
}

int32_t Elapsed(engine::DateTime from, engine::DateTime to) {
    return MTools::SecondsUntil(to.ticks(), from.ticks());
}

int32_t SecondsOfDay(engine::DateTime t) {
    return MTools::SecondsOfDay(t);
}

int32_t DaysToSeconds(int64_t days) {
    // The product is formed in 64 bits before clamping; 24855 days still fit, 24856 give the
    // largest int.
    return static_cast<int32_t>(std::clamp<int64_t>(days * 86400, std::numeric_limits<int32_t>::min(),
                                                    std::numeric_limits<int32_t>::max()));
}

int64_t WeekDaysLength(int32_t openDays, engine::DateTime stamp) {
    // With 3 open days and a stamp at 18:00 this is 259200 - 64800 = 194400 seconds, or 54 hours.
    return int64_t{openDays} * 86400 - SecondsOfDay(stamp);
}

bool WeekDaysOpen(const EventSchedule& s, MArchiveModule& archive,
                  engine::DateTime (MArchiveModule::*stamp)() const,
                  void (MArchiveModule::*setStamp)(engine::DateTime), const std::function<void()>& restart) {
    const auto count = static_cast<int32_t>(s.deadline.size());
    if (s.week < 0 || s.week >= count) return false;
    const engine::DateTime now = archive.currentLocalDT();
    // Zero ticks mean no period was stamped yet. The day count includes today: 3 listed days with
    // today at index 1 leave 2.
    if ((archive.*stamp)().ticks() == 0) {
        (archive.*setStamp)(now);
        archive.setFestivalOpenDays(count - s.week);
    }
    int64_t end = WeekDaysLength(archive.festivalOpenDays(), (archive.*stamp)());
    // The end comes from the stored stamp and day count, so both are renewed here and the end
    // computed again; otherwise the final test would use the old length.
    if (Elapsed((archive.*stamp)(), now) >= end) {
        archive.setFestivalCurLevel(1);
        archive.setFestivalDisplayLevel(1);
        (archive.*setStamp)(now);
        archive.setFestivalOpenDays(count - s.week);
        end = WeekDaysLength(archive.festivalOpenDays(), now);
        archive.setFestivalLoginDays(1);
        restart();
    }
    return IsInTime(end, (archive.*stamp)());
}

}  // namespace EventPeriod
}  // namespace Lurix
