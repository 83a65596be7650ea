// Hostile stored values: every time or count outside its sane range is set back into it when the
// archive is read, with a warning naming the member; the sums and prices made from them neither
// wrap round nor turn free.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "engine/core/Log.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MTools.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

// One row of kCases: json is parsed, read fetches the member from the result, and warned names it
// in the log. The reader is a plain function pointer, so the lambdas in the table may capture
// nothing.
struct StoredCase {
    const char* json;
    // What the member reads as, by a getter on the read archive.
    int64_t (*read)(MArchiveModule&);
    int64_t expected;
    const char* warned;
};

const int64_t kMaxTicks = engine::DateTime(9999, 12, 31, 23, 59, 59).ticks();

// A level below its range reads as 1 and a count as 0; one too large reads as kMaxStoredLevel or
// kMaxStoredCount. A time out of range reads as 0, not as the nearest bound: INT64_MAX ticks in
// _lastOpenGameTime give 0.
const StoredCase kCases[] = {
    {R"({"_nextLevel": 0})", [](MArchiveModule& a) -> int64_t { return a.nextLevel(); }, 1, "_nextLevel"},
    {R"({"_nextLevel": -5})", [](MArchiveModule& a) -> int64_t { return a.nextLevel(); }, 1, "_nextLevel"},
    {R"({"_nextLevel": 2147483647})", [](MArchiveModule& a) -> int64_t { return a.nextLevel(); },
     MArchiveModule::kMaxStoredLevel, "_nextLevel"},
    {R"({"_expertLevel": -1})", [](MArchiveModule& a) -> int64_t { return a.expertLevel(); }, 1,
     "_expertLevel"},
    {R"({"_waitToObtainPiggyCoin": 2147483647})",
     [](MArchiveModule& a) -> int64_t { return a.WaitToObtainPiggyCoin(); }, MArchiveModule::kMaxStoredCount,
     "_waitToObtainPiggyCoin"},
    {R"({"_piggyCoinAmount": -7})", [](MArchiveModule& a) -> int64_t { return a.PiggyCoinAmount(); }, 0,
     "_piggyCoinAmount"},
    {R"({"_loginDayCount": -2147483648})", [](MArchiveModule& a) -> int64_t { return a.LoginDayCount(); }, 0,
     "_loginDayCount"},
    {R"({"_itemDataList": [{"_key": 10001, "_num": -50}]})",
     [](MArchiveModule& a) -> int64_t { return a.GetItemNum(EItem::GOLD); }, 0, "item 10001"},
    {R"({"_itemDataList": [{"_key": 10001, "_num": 2147483647}]})",
     [](MArchiveModule& a) -> int64_t { return a.GetItemNum(EItem::GOLD); }, MArchiveModule::kMaxStoredCount,
     "item 10001"},
    {R"({"cropData": {"preGatherTicks": -9223372036854775808}})",
     [](MArchiveModule& a) -> int64_t { return a.cropData.preGatherTicks; }, 0, "cropData.preGatherTicks"},
    {R"({"_lastOpenGameTime": 9223372036854775807})",
     [](MArchiveModule& a) -> int64_t { return a.LastOpenGameTime().ticks(); }, 0, "_lastOpenGameTime"},
    {R"({"buildingData": {"dynamicDataList": [{"_key": 3, "_buildDTTicks": -9223372036854775808,
                                               "_waitClickFinishDTTick": 9223372036854775807}]}})",
     [](MArchiveModule& a) -> int64_t {
         // The record carries two bad times, and this row looks at the second one and its warning.
         // at(0) throws on an empty list, so a dropped building fails the test.
         return a.buildingData.dynamicDataList.at(0)->_waitClickFinishDTTick;
     },
     0, "building 3 _waitClickFinishDTTick"},
};

TEST(StoredValues, OutOfRangeMembersAreRepairedAtReadAndLogged) {
    for (const StoredCase& c : kCases) {
        SCOPED_TRACE(c.json);
        // Set up before the read, since the warning is logged during it, and anew for each case so
        // that the count of one doesn't run into the next.
        testing_support::LogCapture log;
        const auto archive = VArchiveModule::FromJson<MArchiveModule>(c.json);
        ASSERT_NE(archive, nullptr);
        EXPECT_EQ(c.read(*archive), c.expected);
        // Exactly one: a silent repair gives 0 and a repair logged twice gives 2, and both fail.
        EXPECT_EQ(log.Count(engine::LogLevel::Warning, std::string("stored ") + c.warned), 1);
    }
}

TEST(StoredValues, SaneValuesReadAsStoredWithoutAWord) {
    testing_support::LogCapture log;
    const auto archive = VArchiveModule::FromJson<MArchiveModule>(
        R"({"_nextLevel": 37, "_waitToObtainPiggyCoin": 5000, "_lastOpenGameTime": )" +
        std::to_string(kMaxTicks) + R"(, "_itemDataList": [{"_key": 10001, "_num": 1000}]})");
    ASSERT_NE(archive, nullptr);
    EXPECT_EQ(archive->nextLevel(), 37);
    EXPECT_EQ(archive->WaitToObtainPiggyCoin(), 5000);
    // The upper bound belongs to the range: the last second of the year 9999 is kept, not set to
    // 0.
    EXPECT_EQ(archive->LastOpenGameTime().ticks(), kMaxTicks);
    EXPECT_EQ(archive->GetItemNum(EItem::GOLD), 1000);
    EXPECT_TRUE(log.Messages(engine::LogLevel::Warning).empty());
}

TEST(StoredValues, CountsSaturateAndTheNextLevelStaysFromOne) {
    MArchiveModule a;
    // The count is filled first, so the next 1000 would make 2147484647, past int32_t, where plain
    // signed addition is undefined.
    a.ModifyItemNum(EItem::GOLD, INT32_MAX, true);
    a.ModifyItemNum(EItem::GOLD, 1000, false);
    EXPECT_EQ(a.GetItemNum(EItem::GOLD), INT32_MAX);
    a.setNextLevel(0);
    EXPECT_EQ(a.nextLevel(), 1);
    // The second argument may be 64 bits wide, and this sum overflows even int64_t, so adding
    // first and clamping afterwards would not do.
    EXPECT_EQ(MTools::SaturatingAdd(INT32_MAX, INT64_MAX), INT32_MAX);
    EXPECT_EQ(MTools::SaturatingAdd(INT32_MIN, -5), INT32_MIN);
    EXPECT_EQ(MTools::SaturatingAdd(1000, -400), 600);
}

TEST(StoredValues, ASpeedUpFarAheadCostsTheMostAndNeverNothing) {
    // A finish 200 years ahead, or at the far end of the tick range.
    const int64_t now = engine::DateTime(2026, 12, 30).ticks();
    const int64_t ahead = engine::DateTime(2226, 12, 30).ticks();
    // 200 years are about 6.3 billion seconds, nearly three times INT32_MAX, so the result has to
    // be clamped before it is narrowed to 32 bits.
    EXPECT_EQ(MTools::SecondsUntil(ahead, now), INT32_MAX);
    EXPECT_EQ(MTools::TimeToCoin(MTools::SecondsUntil(ahead, now)), MTools::kMaxCoinPrice);
    // The gap between the two ends doesn't fit int64_t: a plain subtraction would overflow here
    // and in the next line.
    EXPECT_EQ(MTools::SecondsUntil(INT64_MAX, INT64_MIN), INT32_MAX);
    EXPECT_EQ(MTools::SecondsUntil(INT64_MIN, INT64_MAX), INT32_MIN);
    EXPECT_EQ(MTools::TimeToCoin(INT64_MAX), MTools::kMaxCoinPrice);
    // The ordinary prices stay: the next multiple of 50 above the seconds left.
    EXPECT_EQ(MTools::TimeToCoin(0), 50);
    // 120 lies between 100 and 150 and costs 150; 0 seconds already cost 50, so the price never
    // starts from nothing.
    EXPECT_EQ(MTools::TimeToCoin(120), 150);
    EXPECT_EQ(MTools::SecondsUntil(now + 90 * engine::DateTime::TicksPerSecond, now), 90);
}

}  // namespace
}  // namespace Lurix
