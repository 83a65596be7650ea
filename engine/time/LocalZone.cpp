// Local wall times to instants and back, through the C library's zone rules.
#include "engine/time/LocalZone.h"

#include <ctime>

namespace engine::LocalZone {

namespace {

constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
// Outside these years the zone rules say nothing useful (and unset stamps are 0): the offset of
// today is used.
constexpr int32_t kFirstRuleYear = 1971;
constexpr int32_t kLastRuleYear = 2999;

int64_t OffsetNowSeconds() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return local.tm_gmtoff;
}

bool RulesApply(DateTime t) {
    const int32_t year = t.year();
    return year >= kFirstRuleYear && year <= kLastRuleYear;
}

}  // namespace

DateTime ToUtc(DateTime local) {
    if (Clock::pinned()) return local;
    if (!RulesApply(local)) return local.AddTicks(-OffsetNowSeconds() * DateTime::TicksPerSecond);
    std::tm parts{};
    parts.tm_year = local.year() - 1900;
    parts.tm_mon = local.month() - 1;
    parts.tm_mday = local.day();
    parts.tm_hour = local.hour();
    parts.tm_min = local.minute();
    parts.tm_sec = local.second();
    parts.tm_isdst = -1;
    const std::time_t seconds = std::mktime(&parts);
    if (seconds == static_cast<std::time_t>(-1))
        return local.AddTicks(-OffsetNowSeconds() * DateTime::TicksPerSecond);
    const int64_t belowSecond = local.ticks() % DateTime::TicksPerSecond;
    return DateTime(kUnixEpochTicks + static_cast<int64_t>(seconds) * DateTime::TicksPerSecond + belowSecond);
}

DateTime ToLocal(DateTime utc) {
    if (Clock::pinned()) return utc;
    if (!RulesApply(utc)) return utc.AddTicks(OffsetNowSeconds() * DateTime::TicksPerSecond);
    const int64_t sinceEpoch = utc.ticks() - kUnixEpochTicks;
    const std::time_t seconds = static_cast<std::time_t>(sinceEpoch / DateTime::TicksPerSecond);
    std::tm local{};
    localtime_r(&seconds, &local);
    return utc.AddTicks(static_cast<int64_t>(local.tm_gmtoff) * DateTime::TicksPerSecond);
}

int64_t TicksBetween(DateTime fromLocal, DateTime toLocal) {
    return ToUtc(toLocal).ticks() - ToUtc(fromLocal).ticks();
}

DateTime AddTicks(DateTime local, int64_t ticks) {
    return ToLocal(ToUtc(local).AddTicks(ticks));
}

}  // namespace engine::LocalZone
