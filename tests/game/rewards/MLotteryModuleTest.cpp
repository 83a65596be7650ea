// The lottery wheel's period rule and its walk through the Lottery rows.
#include <gtest/gtest.h>

#include "engine/core/Random.h"
#include "game/rewards/tables/LotterySheetData.h"
#include "tests/game/rewards/RewardsFixture.h"

namespace Lurix {
namespace {

// Counted in seconds, because the cases below pass multiples of it to AddSeconds.
constexpr int64_t kDay = 86400;

// The period tests set a schedule, move the clock with At and then ask LotteryIsOpen. That call
// does more than read: when a period may begin it also stamps the start, grants the ticket and
// resets the counts, so the order of clock moves and reads matters in these tests.
class MLotteryModuleTest : public RewardsTest {};

// 2026-12-29 is a Tuesday.
TEST_F(MLotteryModuleTest, AFirstReadOnAListedDayGrantsOneTicketDrawsAGroupAndRunsToMidnightAfterTheLastDay) {
    // Kind 1 takes weekday numbers, here Monday to Wednesday. A period begun on Tuesday gets just
    // the listed days still ahead, so 2 and not 3.
    Schedule(1, {1, 2, 3});
    At(2026, 12, 29, 10, 0, 0);
    // Scripted before the first read, because that read is what draws the group.
    engine::Random::ScriptInts({4});
    EXPECT_TRUE(lottery()->LotteryIsOpen());
    EXPECT_EQ(Items(EItem::LOTTERY), 1);
    EXPECT_EQ(archive()->lotteryRandomGroup(), 4);
    EXPECT_EQ(archive()->lotteryIndex(), 1);
    EXPECT_EQ(archive()->lotteryOpenDays(), 2) << "Tuesday and Wednesday";
    // The stamp is the moment of the read, 10:00, although the period ends on a midnight.
    EXPECT_EQ(archive()->firstOpenLotteryDateTime().ticks(), Now().ticks());
    // 38 hours remain until Thursday 00:00, and a day in part counts as a whole one, which gives
    // 2.
    EXPECT_EQ(lottery()->LastDay(), 2);
    EXPECT_EQ(lottery()->LastDayTime(), 0) << "more than a day is left";
    EXPECT_TRUE(lottery()->LotteryIsOpen());
    EXPECT_EQ(Items(EItem::LOTTERY), 1) << "a second read grants nothing";

    At(2026, 12, 30, 23, 59, 59);
    EXPECT_TRUE(lottery()->LotteryIsOpen());
    EXPECT_EQ(lottery()->LastDayTime(), 1);
    EXPECT_EQ(lottery()->LastDay(), 1);
    // The end is exclusive: one second earlier the wheel was open with 1 second left.
    At(2026, 12, 31, 0, 0, 0);
    EXPECT_FALSE(lottery()->LotteryIsOpen());
}

TEST_F(MLotteryModuleTest, ADayNotListedReadsClosedAndSavesNothing) {
    Schedule(1, {1, 2, 3});
    At(2026, 12, 31);  // Thursday
    EXPECT_FALSE(lottery()->LotteryIsOpen());
    // A closed read leaves the start at zero ticks and the group undrawn, so looking at a closed
    // wheel begins no period.
    EXPECT_EQ(archive()->firstOpenLotteryDateTime().ticks(), 0);
    EXPECT_EQ(archive()->lotteryRandomGroup(), 0);
    EXPECT_EQ(Items(EItem::LOTTERY), 0);
}

TEST_F(MLotteryModuleTest, ANewWeekLeavesExactlyOneTicketAndRestartsTheCountsButNotTheWalk) {
    Schedule(1, {1, 2, 3});
    At(2026, 12, 29, 10);
    ASSERT_TRUE(lottery()->LotteryIsOpen());
    // Leftover tickets must not add up with the new week's grant: the count below is 1 whatever
    // remained.
    archive()->ModifyItemNum(EItem::LOTTERY, 3, false);
    archive()->setLotteryTimes(5);
    archive()->setLotteryUseWildNum(2);
    // Overwrites the group drawn by the first read, so that a fresh draw or a reset of the walk
    // would show up below.
    archive()->setLotteryRandomGroup(3);
    archive()->setLotteryIndex(2);
    At(2027, 1, 4, 9);  // next Monday
    EXPECT_TRUE(lottery()->LotteryIsOpen());
    EXPECT_EQ(Items(EItem::LOTTERY), 1);
    EXPECT_EQ(archive()->lotteryTimes(), 0);
    EXPECT_EQ(archive()->lotteryUseWildNum(), 0);
    EXPECT_EQ(archive()->lotteryRandomGroup(), 3);
    EXPECT_EQ(archive()->lotteryIndex(), 2);
    EXPECT_EQ(archive()->lotteryOpenDays(), 3);
    EXPECT_EQ(archive()->firstOpenLotteryDateTime().ticks(), Now().ticks());
}

TEST_F(MLotteryModuleTest, DaysFromTheFirstReadRunOnceAndNeverRestart) {
    Schedule(2, {7});
    At(2026, 12, 30, 15);
    // Copied before the loop, since Now() moves with each At while the offsets count from the
    // first read.
    const engine::DateTime start = Now();
    EXPECT_TRUE(lottery()->LotteryIsOpen());
    EXPECT_EQ(Items(EItem::LOTTERY), 1);
    EXPECT_EQ(archive()->lotteryOpenDays(), 7);
    struct Case {
        int64_t seconds;
        bool open;
        int32_t lastDayTime;
    };
    // Kind 2 runs for exact days from the first read, so it ends at 15:00 and not at midnight. At
    // 6 days less a second, 86401 seconds remain and no countdown is given; at 6 days exactly,
    // 86400 remain and it appears.
    for (const Case& c : {Case{6 * kDay - 1, true, 0}, Case{6 * kDay, true, 86400},
                          Case{7 * kDay - 1, true, 1}, Case{7 * kDay, false, 0}, Case{30 * kDay, false, 0}}) {
        At(start.AddSeconds(static_cast<double>(c.seconds)));
        EXPECT_EQ(lottery()->LotteryIsOpen(), c.open) << c.seconds;
        // The clamp accepts any value of zero or below as "no countdown", both before the last day
        // and after the end.
        EXPECT_EQ(std::max(lottery()->LastDayTime(), 0), c.lastDayTime) << c.seconds;
    }
    EXPECT_EQ(Items(EItem::LOTTERY), 1) << "no second period";
}

TEST_F(MLotteryModuleTest, ASwitchedOffRowOrAnUnknownKindReadsClosed) {
    // The same {7} opens the wheel under kind 2, so it is the kind that closes it here.
    Schedule(3, {7});
    At(2026, 12, 30);
    EXPECT_FALSE(lottery()->LotteryIsOpen());
    EXPECT_EQ(Items(EItem::LOTTERY), 0);
}

TEST_F(MLotteryModuleTest, TheWalkGoesThroughAGroupInOrderThenOnToTheNextGroupAndFromTheLastToTheFirst) {
    // Groups 3 and 4 are left out, and keys 51 and 52 share group 5 and index 1 to make the lookup
    // ambiguous.
    LoadTable("Lurix.LotterySheetData", "Lottery",
              engine::Json::array({{{"key", 11}, {"group", 1}, {"index", 1}, {"reward_index", 3}},
                                   {{"key", 12}, {"group", 1}, {"index", 2}, {"reward_index", 5}},
                                   {{"key", 13}, {"group", 1}, {"index", 3}, {"reward_index", 8}},
                                   {{"key", 21}, {"group", 2}, {"index", 1}, {"reward_index", 2}},
                                   {{"key", 51}, {"group", 5}, {"index", 1}, {"reward_index", 7}},
                                   {{"key", 52}, {"group", 5}, {"index", 1}, {"reward_index", 1}}}));
    archive()->setLotteryRandomGroup(1);
    for (const int32_t key : {11, 12, 13}) {
        const auto row = lottery()->GetLotteryRowData();
        ASSERT_TRUE(row);
        EXPECT_EQ(row->key, key);
        // The lookup itself does not advance the walk; the caller must raise the index after each
        // spin.
        archive()->setLotteryIndex(archive()->lotteryIndex() + 1);
    }
    EXPECT_FALSE(lottery()->GetLotteryRowData()) << "the fourth spin of a group of three";
    // Moves to group 2 and sets the index back from 4 to 1, without which row 21 would not be
    // found.
    lottery()->AddRandomGroup();
    EXPECT_EQ(archive()->lotteryRandomGroup(), 2);
    EXPECT_EQ(lottery()->GetLotteryRowData()->key, 21);
    archive()->setLotteryRandomGroup(5);
    EXPECT_EQ(lottery()->GetLotteryRowData()->key, 51) << "the first matching row in table order";
    // After group 5 comes group 1, so the walk goes round.
    lottery()->AddRandomGroup();
    EXPECT_EQ(archive()->lotteryRandomGroup(), 1);
    EXPECT_EQ(archive()->lotteryIndex(), 1);
}

TEST_F(MLotteryModuleTest, TheDrawnGroupIsOneToFive) {
    for (const int32_t drawn : {1, 5, 9}) {
        // A scripted 9 lies above the range and must come out as 5; 1 and 5 pass unchanged.
        engine::Random::ScriptInts({drawn});
        lottery()->RandomLotteryGroup();
        EXPECT_EQ(archive()->lotteryRandomGroup(), std::min(drawn, 5));
    }
}

}  // namespace
}  // namespace Lurix
