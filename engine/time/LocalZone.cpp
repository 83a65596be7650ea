// Local wall times to instants and back, through the C library's zone rules.
#include "engine/time/LocalZone.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <ctime>

namespace engine::LocalZone {

namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
// Outside these years the zone rules say nothing useful (and unset stamps are 0): the offset of
// today is used.
constexpr int32_t kFirstRuleYear = 1971;
constexpr int32_t kLastRuleYear = 2999;

std::atomic<uint64_t> rulesRead{0};

int64_t OffsetAtSeconds(int64_t utcSeconds) {
    // A frame's count-downs ask about the same few instants (now, and half a day either side)
    // many times over; the C library's answer takes a lock and a walk of the zone's changes.
    struct Known {
        int64_t at = 0;
        int64_t offset = 0;
    };
    constexpr size_t kKept = 8;
    thread_local std::array<Known, kKept> known;
    thread_local size_t count = 0, next = 0;
    thread_local uint64_t readAt = ~uint64_t{0};
    if (const uint64_t read = rulesRead.load(std::memory_order_relaxed); read != readAt) {
        readAt = read;
        count = next = 0;
    }
    for (size_t i = 0; i < count; ++i) {
        if (known[i].at == utcSeconds) return known[i].offset;
    }
    const std::time_t at = static_cast<std::time_t>(utcSeconds);
    std::tm local{};
    localtime_r(&at, &local);
    known[next] = {utcSeconds, local.tm_gmtoff};
    next = (next + 1) % kKept;
    count = std::min(count + 1, kKept);
    return local.tm_gmtoff;
}

int64_t OffsetNowSeconds() {
    return OffsetAtSeconds(std::time(nullptr));
}

// A wall time of the repeated hour is stored with its pass in the ticks below a microsecond (the
// clock reads whole microseconds): 1 marks the second pass. Stored stamps stay local date-times
// that every reader of a date or a time of day reads as before.
constexpr int64_t kPassMarkUnit = 10;
constexpr int64_t kSecondPassMark = 1;

bool RulesApply(DateTime t) {
    const int32_t year = t.year();
    return year >= kFirstRuleYear && year <= kLastRuleYear;
}

// The instants (whole seconds since 1970) that show a wall time: one, two in the hour the autumn
// change repeats (first the summer-time pass), none in the hour the spring change skips. The
// offsets in force half a day before and after give the candidates.
struct Passes {
    int64_t first = 0;
    int64_t second = 0;
    int32_t count = 0;
};

Passes PassesOf(int64_t wall) {
    constexpr int64_t kHalfDay = 12 * 3600;
    const int64_t before = OffsetAtSeconds(wall - kHalfDay);
    const int64_t after = OffsetAtSeconds(wall + kHalfDay);
    Passes passes;
    // No change near it, as on all but two nights a year: one pass.
    if (before == after) return Passes{wall - before, 0, 1};
    for (const int64_t instant : {wall - std::max(before, after), wall - std::min(before, after)}) {
        if (OffsetAtSeconds(instant) + instant != wall) continue;
        if (passes.count == 1 && passes.first == instant) continue;
        (passes.count == 0 ? passes.first : passes.second) = instant;
        ++passes.count;
    }
    // A skipped wall time reads with the offset before the change.
    if (passes.count == 0) passes.first = wall - before;
    return passes;
}

// Whole seconds since 1970 of a date-time (stamps the zone rules apply to are after 1970).
int64_t WallSeconds(DateTime t) {
    return (t.ticks() - kUnixEpochTicks) / DateTime::TicksPerSecond;
}

}  // namespace

DateTime ToUtc(DateTime local) {
    if (Clock::pinned()) return local;
    if (!RulesApply(local)) return local.AddTicks(-OffsetNowSeconds() * DateTime::TicksPerSecond);
    const int64_t wall = WallSeconds(local);
    int64_t below = (local.ticks() - kUnixEpochTicks) % DateTime::TicksPerSecond;
    const Passes passes = PassesOf(wall);
    int64_t instant = passes.first;
    if (passes.count == 2) {
        if (below % kPassMarkUnit == kSecondPassMark) instant = passes.second;
        below -= below % kPassMarkUnit;
    }
    return DateTime(kUnixEpochTicks + instant * DateTime::TicksPerSecond + below);
}

DateTime ToLocal(DateTime utc) {
    if (Clock::pinned()) return utc;
    if (!RulesApply(utc)) return utc.AddTicks(OffsetNowSeconds() * DateTime::TicksPerSecond);
    const int64_t instant = WallSeconds(utc);
    DateTime local = utc.AddTicks(OffsetAtSeconds(instant) * DateTime::TicksPerSecond);
    const Passes passes = PassesOf(WallSeconds(local));
    if (passes.count == 2) {
        // The repeated hour's wall time carries which pass it is in its last tick.
        const int64_t mark = instant == passes.second ? kSecondPassMark : 0;
        local = DateTime(local.ticks() - local.ticks() % kPassMarkUnit + mark);
    }
    return local;
}

int64_t TicksBetween(DateTime fromLocal, DateTime toLocal) {
    return ToUtc(toLocal).ticks() - ToUtc(fromLocal).ticks();
}

DateTime AddTicks(DateTime local, int64_t ticks) {
    return ToLocal(ToUtc(local).AddTicks(ticks));
}

void RulesChanged() {
    rulesRead.fetch_add(1, std::memory_order_relaxed);
}

void MoveClockTo(DateTime local) {
    Clock::SetOffset(Clock::offset() + (ToUtc(local).ticks() - Clock::UtcNow().ticks()));
}

}  // namespace engine::LocalZone
