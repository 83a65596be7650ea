#include <gtest/gtest.h>

#include "engine/time/LocalZone.h"
#include "engine/time/Time.h"
#include "tests/support/ZoneRule.h"

namespace {

using engine::DateTime;

TEST(DateTime, CalendarPartsRoundTrip) {
    struct Case {
        int y, mo, d, h, mi, s;
        int dow;
    } cases[] = {
        {1, 1, 1, 0, 0, 0, 1},     {2000, 2, 29, 23, 59, 59, 2}, {2026, 12, 26, 9, 54, 41, 6},
        {1900, 3, 1, 12, 0, 0, 4}, {2024, 12, 31, 0, 0, 1, 2},
    };
    for (const auto& c : cases) {
        const DateTime t(c.y, c.mo, c.d, c.h, c.mi, c.s);
        EXPECT_EQ(t.year(), c.y);
        EXPECT_EQ(t.month(), c.mo);
        EXPECT_EQ(t.day(), c.d);
        EXPECT_EQ(t.hour(), c.h);
        EXPECT_EQ(t.minute(), c.mi);
        EXPECT_EQ(t.second(), c.s);
        EXPECT_EQ(t.dayOfWeek(), c.dow) << t.ToString();
    }
    EXPECT_EQ(DateTime(1970, 1, 1).ticks(), 621'355'968'000'000'000LL);
}

TEST(DateTime, ArithmeticAcrossMonthsAndYears) {
    EXPECT_EQ(DateTime(2026, 12, 31, 23).AddHours(2), DateTime(2027, 1, 1, 1));
    EXPECT_EQ(DateTime(2024, 1, 31).AddMonths(1), DateTime(2024, 2, 29));
    EXPECT_EQ(DateTime(2026, 3, 10).AddDays(-10), DateTime(2026, 2, 28));
    EXPECT_EQ(DateTime::DaysInMonth(2100, 2), 28);
    EXPECT_EQ(DateTime::DaysInMonth(2000, 2), 29);
}

TEST(Clock, OffsetAndPinMoveTheLocalClock) {
    engine::Clock::Pin(DateTime(2026, 12, 26, 23, 30));
    engine::Clock::SetOffset(DateTime::TicksPerHour);
    EXPECT_EQ(engine::Clock::LocalNow(), DateTime(2026, 12, 27, 0, 30));
    engine::Clock::Reset();
    EXPECT_GT(engine::Clock::LocalNow().year(), 2000);
}

// Local wall times across daylight-saving changes (central Europe's).
class LocalZoneTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::Clock::Reset(); }
    void TearDown() override { engine::Clock::Reset(); }
    testing_support::ZoneRule zone;
};

TEST_F(LocalZoneTest, RealTimeAcrossTheChangesAndThePinnedClock) {
    using engine::LocalZone::AddTicks;
    using engine::LocalZone::TicksBetween;
    using engine::LocalZone::ToUtc;
    constexpr int64_t minute = DateTime::TicksPerMinute;
    EXPECT_EQ(ToUtc(DateTime(2026, 1, 10, 12, 0)), DateTime(2026, 1, 10, 11, 0));
    EXPECT_EQ(ToUtc(DateTime(2026, 7, 10, 12, 0)), DateTime(2026, 7, 10, 10, 0));
    // Spring: the wall clock jumps from 02:00 to 03:00.
    EXPECT_EQ(TicksBetween(DateTime(2026, 3, 29, 1, 50), DateTime(2026, 3, 29, 3, 10)), 20 * minute);
    EXPECT_EQ(AddTicks(DateTime(2026, 3, 29, 1, 50), 120 * minute), DateTime(2026, 3, 29, 4, 50));
    // Autumn: from 03:00 back to 02:00; two hours of real time read as one on the wall.
    EXPECT_EQ(TicksBetween(DateTime(2026, 10, 25, 1, 30), DateTime(2026, 10, 25, 4, 0)), 210 * minute);
    const DateTime later = AddTicks(DateTime(2026, 10, 25, 1, 50), 120 * minute);
    EXPECT_EQ(later.ToString(), "2026-10-25 02:50:00");
    EXPECT_EQ(ToUtc(later), DateTime(2026, 10, 25, 1, 50)) << "the repeated hour's second pass";
    // The repeated hour: an unmarked stamp (an older archive's) names its first pass; a wall time
    // made here or read from the clock names its own.
    EXPECT_EQ(ToUtc(DateTime(2026, 10, 25, 2, 50)), DateTime(2026, 10, 25, 0, 50));
    for (const DateTime utc : {DateTime(2026, 10, 25, 0, 50), DateTime(2026, 10, 25, 1, 50)}) {
        EXPECT_EQ(ToUtc(engine::LocalZone::ToLocal(utc)), utc);
        EXPECT_EQ(engine::LocalZone::ToLocal(utc).minute(), 50);
    }
    EXPECT_EQ(
        TicksBetween(DateTime(2026, 10, 25, 2, 30), AddTicks(DateTime(2026, 10, 25, 2, 30), 45 * minute)),
        45 * minute);
    engine::Clock::SetOffset(DateTime(2026, 10, 25, 1, 10).ticks() - engine::Clock::UtcNow().ticks());
    const DateTime wall = engine::Clock::LocalNow();
    EXPECT_NEAR(static_cast<double>(wall.ticks()), static_cast<double>(DateTime(2026, 10, 25, 2, 10).ticks()),
                static_cast<double>(DateTime::TicksPerSecond));
    EXPECT_NEAR(static_cast<double>(TicksBetween(DateTime(2026, 10, 25, 2, 50), wall)),
                static_cast<double>(20 * minute), static_cast<double>(DateTime::TicksPerSecond));
    engine::Clock::SetOffset(0);
    // A wall time the spring change skips reads with the winter offset.
    EXPECT_EQ(ToUtc(DateTime(2026, 3, 29, 2, 30)), DateTime(2026, 3, 29, 1, 30));
    // A plain day, and unset stamps, move by the wall clock.
    EXPECT_EQ(TicksBetween(DateTime(2026, 5, 1, 8, 0), DateTime(2026, 5, 2, 8, 0)), DateTime::TicksPerDay);
    EXPECT_EQ(TicksBetween(DateTime(0), DateTime(60 * DateTime::TicksPerSecond)), minute);
    // A pinned clock keeps its zone at UTC: tests that pin dates read plain differences.
    engine::Clock::Pin(DateTime(2026, 3, 29, 1, 50));
    EXPECT_EQ(TicksBetween(DateTime(2026, 3, 29, 1, 50), DateTime(2026, 3, 29, 3, 10)), 80 * minute);
}

// The offsets asked are remembered; a zone changed in between is asked afresh.
TEST(LocalZone, AnInstantAskedAgainUnderAnotherZoneReadsThatZone) {
    engine::Clock::Reset();
    const DateTime utc(2026, 7, 10, 10, 0);
    {
        testing_support::ZoneRule winterless("UTC0");
        EXPECT_EQ(engine::LocalZone::ToLocal(utc), utc);
        EXPECT_EQ(engine::LocalZone::ToLocal(utc), utc);
    }
    testing_support::ZoneRule zone;
    EXPECT_EQ(engine::LocalZone::ToLocal(utc), DateTime(2026, 7, 10, 12, 0));
    EXPECT_EQ(engine::LocalZone::ToUtc(DateTime(2026, 7, 10, 12, 0)), utc);
}

TEST(Time, ScaledClockAndFixedSteps) {
    engine::Time::Reset();
    engine::Time::setTimeScale(2);
    engine::Time::BeginFrame(0.05);
    EXPECT_FLOAT_EQ(engine::Time::deltaTime(), 0.1f);
    EXPECT_FLOAT_EQ(engine::Time::unscaledTime(), 0.05f);
    int steps = 0;
    while (engine::Time::NextFixedStep()) ++steps;
    EXPECT_EQ(steps, 5);
    engine::Time::setTimeScale(0);
    engine::Time::BeginFrame(0.05);
    EXPECT_FLOAT_EQ(engine::Time::time(), 0.1f);
    EXPECT_EQ(engine::Time::frameCount(), 2);
    engine::Time::Reset();
}

}  // namespace
