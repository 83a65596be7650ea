// What the Festival and Monthly modules share of their periods and chapters: their schedule row
// as the schedule service gives it, the week-day period, the whole seconds between two instants,
// and the start of a chapter's missions.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/time/Time.h"

namespace Lurix {

class MArchiveModule;

// The schedule row of one event, read afresh at each open test.
struct EventSchedule {
    // Unlocked and switched on.
    bool open = false;
    int32_t type = 0;
    std::vector<int32_t> deadline;
    // For the week-day type: the index of today in deadline, -1 for an empty list, the count when
    // today is not listed.
    int32_t week = -1;
    // The period length in days of the day-count and cycle types; 0 when the list gives none
    // (empty, or a first value of 0 or less), which keeps the event closed instead of starting a
    // period that ends at once, again at every poll.
    int32_t Days() const { return deadline.empty() || deadline[0] <= 0 ? 0 : deadline[0]; }
};

namespace EventPeriod {

// The schedule of func (an EActivityOpenFunc value); closed without the service or its row.
EventSchedule Read(int32_t func);
// Whether now lies in the window of total seconds from start, as the schedule service tests it.
bool IsInTime(int64_t totalSeconds, engine::DateTime start);
// Whole seconds from from to to, truncated toward zero.
int32_t Elapsed(engine::DateTime from, engine::DateTime to);
// Whole seconds of the day gone at t.
int32_t SecondsOfDay(engine::DateTime t);
// Days of the period in seconds, kept inside an int.
int32_t DaysToSeconds(int64_t days);

// The week-day period over a first-open stamp: closed on a day not listed; the first listed day
// seen stamps the period with the days left in the week's run; a listed day after the period
// ended restarts it (restart() runs after the new stamp and day count are written).
bool WeekDaysOpen(const EventSchedule& schedule, MArchiveModule& archive,
                  engine::DateTime (MArchiveModule::*stamp)() const,
                  void (MArchiveModule::*setStamp)(engine::DateTime), const std::function<void()>& restart);

// The period of the week-day type in seconds from its stamp: it ends at local midnight after its
// last day.
int64_t WeekDaysLength(int32_t openDays, engine::DateTime stamp);

// Empties the store and fills it with a started record of every key (a repeated key once).
template <class Store>
void StartMissions(Store& store, const std::vector<int32_t>& keys) {
    using Record = typename Store::Record::element_type;
    store.ClearData();
    for (const int32_t key : keys) {
        if (store.HasData(key)) continue;
        auto record = std::make_shared<Record>(key);
        record->Start();
        store.AddData(record);
    }
}

// Every record Finished (true for an empty store).
template <class Store>
bool AllFinished(Store& store) {
    for (const auto& record : store.dynamicDataList) {
        if (record && !record->isFinished()) return false;
    }
    return true;
}

// Some row of the shop priced in item affordable with the owned count.
template <class Rows>
bool CanExchange(const Rows& rows, int32_t item, int32_t owned) {
    for (const auto& row : rows) {
        if (row && row->needItem.size() >= 2 && row->needItem[0] == item && owned >= row->needItem[1])
            return true;
    }
    return false;
}

}  // namespace EventPeriod

}  // namespace Lurix
