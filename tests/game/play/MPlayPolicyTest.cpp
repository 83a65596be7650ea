// The greedy player plays as a careful player would: it follows the runs of the face-up cards it
// sees and starts the one that frees the most cards, and a first grass hit frees nothing.
#include <gtest/gtest.h>

#include "game/play/MPlayPolicy.h"
#include "tests/game/play/PlayFixture.h"

namespace Lurix {
namespace {

using PolicyTest = PlayTest;

// Card 1 alone frees two cards; card 2 starts the run 4, 3, 2 over cards 3 and 4, which frees
// three. A player who looks one card ahead takes card 1. The search marks cards by id, and ids
// past its table (or below 0) are searched instead: the same board under such ids plays alike.
class PolicyIdsTest : public PlayTest, public testing::WithParamInterface<int32_t> {};

TEST_P(PolicyIdsTest, GreedyStartsTheRunThatFreesTheMost) {
    auto id = [](int32_t n) { return GetParam() + n; };
    ASSERT_TRUE(
        Start({{Card(id(1), true), Card(id(2), true), Card(id(3), true), Card(id(4), true),
                Card(id(10), false, {id(1)}), Card(id(11), false, {id(1)}), Card(id(12), false, {id(2)}),
                Card(id(13), false, {id(3)}), Card(id(14), false, {id(4)})}}));
    Values(105, {{id(1), 106}, {id(2), 104}, {id(3), 203}, {id(4), 302}});
    MPlayPolicy player(EPlayPolicy::Greedy, 1);
    EXPECT_EQ(player.Choose(*game), Desk(id(2)));
    // Once the run has begun it goes on.
    Tap(Desk(id(2)));
    EXPECT_EQ(player.Choose(*game), Desk(id(3)));
}

INSTANTIATE_TEST_SUITE_P(PolicyTest, PolicyIdsTest, testing::Values(0, 5000, -100));

// A grass card eats the hand on its first hit and stays: the two cards under it stay covered, so
// the plain card that frees one is the better start.
TEST_F(PolicyTest, GreedyCountsAFirstGrassHitAsFreeingNothing) {
    constexpr int32_t kGrass = 1;
    ASSERT_TRUE(Start({{Card(1, true, {}, kGrass), Card(2, true), Card(10, false, {1}), Card(11, false, {1}),
                        Card(12, false, {2})}}));
    Values(105, {{1, 106}, {2, 204}});
    MPlayPolicy player(EPlayPolicy::Greedy, 1);
    EXPECT_EQ(player.Choose(*game), Desk(2));
}

// A reward card plays on any hand and leaves the hand as it is: taken before any run.
TEST_F(PolicyTest, GreedyTakesARewardCardAtOnce) {
    constexpr int32_t kGetItems = 8;
    ASSERT_TRUE(Start({{Card(1, true), Card(2, true, {}, kGetItems, {10005, 1, 10005}), Card(10, false, {1}),
                        Card(11, false, {1})}}));
    Values(105, {{1, 106}});
    MPlayPolicy player(EPlayPolicy::Greedy, 1);
    EXPECT_EQ(player.Choose(*game), Desk(2));
}

}  // namespace
}  // namespace Lurix
