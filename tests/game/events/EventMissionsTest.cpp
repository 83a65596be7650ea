// The mission records and the fifteen mission kinds the Festival and Monthly events share: one
// table of cases for the completion test, the bar and the claim reset of each kind.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "game/base/records/EventMissions.h"
#include "tests/game/levels/LevelsFixture.h"

namespace Lurix {
namespace {

using Runs = std::vector<std::vector<int32_t>>;

// The record walks through status -1, 0, 1 and 2, and each call acts only from the state directly
// before its own. Calls made too early, repeated or made too late are ignored without an error,
// which is why the test mixes them in between the valid steps.
TEST(EventMissionRecord, MovesOnlyForwardThroughItsThreeStates) {
    MFestivalMissionDynamicData record(7);
    EXPECT_EQ(record.GetTaskStatus(), -1);
    record.Complete();
    record.Finish();
    EXPECT_EQ(record.GetTaskStatus(), -1) << "nothing happens before the start";
    record.Start();
    EXPECT_EQ(record.GetTaskStatus(), 0);
    record.Finish();
    EXPECT_EQ(record.GetTaskStatus(), 0) << "a running mission is not claimed";
    record.Complete();
    // Neither a second Complete nor a late Start may move a completed record, so the status read
    // below is still 1.
    record.Complete();
    record.Start();
    EXPECT_EQ(record.GetTaskStatus(), 1);
    record.Finish();
    record.Start();
    record.Complete();
    EXPECT_EQ(record.GetTaskStatus(), 2);
    EXPECT_TRUE(record.isFinished());
    EXPECT_FALSE(record.isDoing() || record.isCompleted());
    // The three flags exclude each other: finishing clears the completed flag instead of adding to
    // it. An equality check on the whole object also fails if a key is added or renamed.
    EXPECT_EQ(
        engine::ToJson(record),
        (engine::Json{{"_key", 7}, {"_isDoing", false}, {"_isFinished", true}, {"_isCompleted", false}}));
}

// A match needs the ranks in the order of param within a single run, but other cards may lie
// between them: 7,4,9,5,6 holds 4,5,6 although 9 interrupts it. Runs are not joined, and 4,6,5
// fails because no 6 follows the 5.
TEST(EventMissionKinds, PokerComboFindsTheRanksInOrderInOneRun) {
    struct Case {
        std::vector<int32_t> param;
        Runs runs;
        bool match;
    };
    // Two rows fix the edges: a rank listed twice does not match even a run that holds it twice,
    // while an empty rank list matches.
    const Case cases[] = {
        {{4, 5, 6}, {{7, 4, 9, 5, 6}, {2}}, true},
        {{4, 5, 6}, {{4, 6, 5}, {5, 6}}, false},
        {{4, 5, 6}, {{6, 5, 4}, {4, 5, 6}}, true},
        {{4, 5, 6}, {{3}}, false},
        {{4, 5, 6}, {}, false},
        {{4, 4}, {{4, 4}}, false},
        {{}, {{1}}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(EventMissionKinds::IsPokerComboMatch(c.param, c.runs), c.match)
            << ::testing::PrintToString(c.runs);
}

class EventMissionKindsTest : public LevelsTest {};

// Each kind against its counter: below the target, at it, the bar between, and what a claim
// sets back.
TEST_F(EventMissionKindsTest, EachKindReadsItsCounterAndAClaimRestartsOnlyItsOwn) {
    using A = MArchiveModule;
    struct Case {
        int32_t kind;
        // The target is the last number. Kinds 5, 8 and 13 put a card or item code before it,
        // which selects the counter to compare.
        std::vector<int32_t> param;
        int32_t A::*counter;  // null: the kind compares nothing of the archive
        bool claimResets;
    };
    // Every row has the target 4, because the loop below uses the same numbers for all of them: 3
    // is short and gives a bar of 3 / 4 = 0.75, and 7 is past the target and must be capped at 1.
    // A row with another target would fail these checks.
    const Case cases[] = {
        {2, {4}, &A::_festivalLoginDays, false},
        {3, {4}, &A::_festivalPassLevelNum, true},
        {4, {4}, &A::_festivalUnUseItemPassLevelNum, true},
        {5, {1, 4}, &A::_grassPokerNum, true},
        {5, {3, 4}, &A::_hammerPokerNum, true},
        {5, {4, 4}, &A::_waterPokerNum, true},
        {5, {6, 4}, &A::_sunPokerNum, true},
        {6, {4}, &A::_festivalEntryGameNum, true},
        {7, {4}, &A::_flipHandPokerNum, true},
        {8, {10003, 4}, &A::_festivalUseWildCardNum, true},
        {8, {10004, 4}, &A::_festivalUseAddFiveCardNum, true},
        {8, {10005, 4}, &A::_festivalUseBackNum, true},
        {9, {4}, &A::_festivalGetComboRewardNum, true},
        {10, {4}, &A::_festivalGetItemNum, true},
        {11, {4}, &A::_festivalSpecialAddPokerNum, true},
        {13, {10003, 4}, &A::_festivalBuyWildCardNum, false},
        {13, {10004, 4}, &A::_festivalBuyAddFiveCardNum, false},
        {13, {10005, 4}, &A::_festivalBuyBackNum, false},
        {14, {4}, &A::_festivalGetCoinNum, false},
    };
    auto& a = *archive();
    // This record is never started, so the bars checked in the loop come from the counters and not
    // from the record's state.
    const MFestivalMissionDynamicData record(1);
    for (const auto& c : cases) {
        const std::string what = "kind " + std::to_string(c.kind) + " " + ::testing::PrintToString(c.param);
        // Each row starts from a reset, since the kinds whose claim resets nothing end their turn
        // with 7 still in the counter.
        EventMissionKinds::ResetCounters(a, levels().get());
        a.*c.counter = 3;
        // For these kinds the Festival and the Monthly event must give the same answer; only kind
        // 12 is expected to differ, in a test further down.
        for (const bool monthly : {false, true})
            EXPECT_FALSE(EventMissionKinds::IsComplete(c.kind, c.param, a, levels().get(), monthly)) << what;
        EXPECT_FLOAT_EQ(EventMissionKinds::Progress(c.kind, c.param, a, record), 0.75f) << what;
        a.*c.counter = 7;
        for (const bool monthly : {false, true})
            EXPECT_TRUE(EventMissionKinds::IsComplete(c.kind, c.param, a, levels().get(), monthly)) << what;
        EXPECT_FLOAT_EQ(EventMissionKinds::Progress(c.kind, c.param, a, record), 1.0f) << what;
        // Another kind's claim leaves this counter alone.
        EventMissionKinds::ClaimReset(c.kind == 3 ? 4 : 3, {4}, a);
        EXPECT_EQ(a.*c.counter, 7) << what;
        EventMissionKinds::ClaimReset(c.kind, c.param, a);
        EXPECT_EQ(a.*c.counter, c.claimResets ? 0 : 7) << what << ": a claim at 7 of 4 leaves 0, not 3";
    }
}

// Each pair fails for its own reason: a code with no counter (5 with 2, 8 with 10001, 13 with
// 10010), a code without a target, no parameters at all, a kind outside 1 to 15, or kind 15
// without a combo key.
TEST_F(EventMissionKindsTest, UnknownCodesShortParamsAndOtherKindsNeverComplete) {
    auto& a = *archive();
    // At 99 these counters are above every target listed, so a lookup that fell back to one of
    // them would show up as a completed mission.
    a._grassPokerNum = a._festivalUseWildCardNum = a._festivalPassLevelNum = 99;
    const MFestivalMissionDynamicData record(1);
    const std::pair<int32_t, std::vector<int32_t>> cases[] = {
        {5, {2, 1}}, {5, {1}}, {8, {10001, 1}}, {13, {10010, 1}}, {3, {}}, {0, {1}}, {16, {1}}, {15, {3}}};
    for (const auto& [kind, param] : cases) {
        EXPECT_FALSE(EventMissionKinds::IsComplete(kind, param, a, levels().get(), false)) << kind;
        EXPECT_EQ(EventMissionKinds::Progress(kind, param, a, record), 0.0f) << kind;
        EventMissionKinds::ClaimReset(kind, param, a);
    }
    // The sum is still 297 only if none of the claims in the loop touched these three counters.
    EXPECT_EQ(a._grassPokerNum + a._festivalUseWildCardNum + a._festivalPassLevelNum, 3 * 99);
    // A target of 0 is not the same as a missing one: 0 of 0 completes, while the empty list in
    // the loop did not.
    a._festivalPassLevelNum = 0;
    EXPECT_TRUE(EventMissionKinds::IsComplete(3, {0}, a, levels().get(), false))
        << "a target of 0 is reached";
}

TEST_F(EventMissionKindsTest, RunsRemainingCardsAndComboGroupsComeFromTheLevelJustWon) {
    auto& a = *archive();
    auto& l = *levels();
    MFestivalMissionDynamicData record(1);
    // The run is stored in the level and not in the archive, so the same archive completes the
    // mission with the level and fails with a null one.
    l.count_poker_list = {{1, 4, 9, 5, 6}};
    EXPECT_TRUE(EventMissionKinds::IsComplete(1, {4, 5, 6}, a, &l, false));
    EXPECT_FALSE(EventMissionKinds::IsComplete(1, {4, 5, 6}, a, nullptr, false)) << "no level, no runs";
    EXPECT_EQ(EventMissionKinds::Progress(1, {4, 5, 6}, a, record), 0.0f) << "empty while Doing";

    // Kind 12: the Festival asks for at least n cards left, the Monthly event for none at n = 0.
    struct Left {
        int32_t target, left;
        bool festival, monthly;
    };
    // The Festival compares left >= target, so 3 left meets a target of 0. The Monthly event
    // agrees for 2, but at 0 it accepts only an empty table, and at -1 it refuses even that.
    for (const Left& c : {Left{0, 3, true, false}, Left{0, 0, true, true}, Left{2, 3, true, true},
                          Left{2, 1, false, false}, Left{-1, 0, true, false}}) {
        l.festivalRemainingCardNum = c.left;
        EXPECT_EQ(EventMissionKinds::IsComplete(12, {c.target}, a, &l, false), c.festival)
            << c.target << c.left;
        EXPECT_EQ(EventMissionKinds::IsComplete(12, {c.target}, a, &l, true), c.monthly)
            << c.target << c.left;
    }
    // Start has to come first, because Complete does nothing on a record that was not started. The
    // bar is then full although the target is 5 and the level was last set to 0 cards left, so it
    // follows the record's state.
    record.Start();
    record.Complete();
    EXPECT_EQ(EventMissionKinds::Progress(12, {5}, a, record), 1.0f) << "full once Completed";

    // Kind 15: some listed combo reached n times; the bar follows the best of them.
    a.setCurrentComboGroup({{101, 1}, {102, 2}, {103, 5}});
    EXPECT_FALSE(EventMissionKinds::IsComplete(15, {3, 101, 102}, a, &l, false));
    // The first number is the target and the rest are combo keys. The best listed combo is 102
    // with 2, so the bar is 2 / 4 = 0.5; the 5 of combo 103 does not count because it is not
    // listed.
    EXPECT_FLOAT_EQ(EventMissionKinds::Progress(15, {4, 101, 102}, a, record), 0.5f);
    EXPECT_TRUE(EventMissionKinds::IsComplete(15, {3, 101, 103}, a, &l, false));
    EXPECT_FALSE(EventMissionKinds::IsComplete(15, {3}, a, &l, false)) << "no combo key";
    EventMissionKinds::ClaimReset(15, {3, 103}, a);
    EXPECT_EQ(a.currentComboGroup()[2].comboNum, 5) << "a claim keeps the combo counts";
}

}  // namespace
}  // namespace Lurix
