// The greedy player plays as a careful player would: it follows the runs of the face-up cards it
// sees and starts the one that frees the most cards, and a first grass hit frees nothing.
#include <gtest/gtest.h>

#include <ostream>

#include "game/play/MPlayPolicy.h"
#include "tests/game/play/PlayFixture.h"

namespace Lurix {
namespace {

using PolicyTest = PlayTest;

// Card 1 alone frees three cards; card 2 starts the run 4, 3, 2 over cards 3 and 4, which frees
// four, two of them under its last card. A player who looks one card ahead takes card 1. The search marks
// cards by id, and ids past its table (or below 0) are searched instead; it keeps the open cards of its first
// 64 places as bits and looks through them one by one when there are more. The same board under such ids, or
// beside face-up nines that join no run (60: 64 open cards, 61: one more), plays alike.
struct PolicyBoard {
    int32_t firstId;
    int32_t nines;
};

void PrintTo(const PolicyBoard& board, std::ostream* os) {
    *os << "first id " << board.firstId << ", " << board.nines << " nines";
}

class PolicyIdsTest : public PlayTest, public testing::WithParamInterface<PolicyBoard> {};

TEST_P(PolicyIdsTest, GreedyStartsTheRunThatFreesTheMost) {
    // The nines take the ids below the board's, so they come first on the desk and the board's
    // cards take the open places from the nines' count on.
    const int32_t nines = GetParam().nines;
    auto id = [nines](int32_t n) { return GetParam().firstId + nines + n; };
    std::vector<engine::Json> cards;
    std::vector<std::pair<int32_t, int32_t>> values = {
        {id(1), 106}, {id(2), 104}, {id(3), 203}, {id(4), 302}};
    for (int32_t n = 0; n < nines; ++n) {
        cards.push_back(Card(GetParam().firstId + n, true));
        values.emplace_back(GetParam().firstId + n, 100 * (1 + n % 4) + 9);
    }
    for (const auto& card :
         {Card(id(1), true), Card(id(2), true), Card(id(3), true), Card(id(4), true),
          Card(id(10), false, {id(1)}), Card(id(11), false, {id(1)}), Card(id(12), false, {id(2)}),
          Card(id(13), false, {id(3)}), Card(id(14), false, {id(4)}), Card(id(15), false, {id(1)}),
          Card(id(16), false, {id(4)})})
        cards.push_back(card);
    ASSERT_TRUE(Start({engine::Json(cards)}));
    Values(105, values);
    MPlayPolicy player(EPlayPolicy::Greedy, 1);
    EXPECT_EQ(player.Choose(*game), Desk(id(2)));
    // Once the run has begun it goes on.
    Tap(Desk(id(2)));
    EXPECT_EQ(player.Choose(*game), Desk(id(3)));
}

INSTANTIATE_TEST_SUITE_P(PolicyTest, PolicyIdsTest,
                         testing::Values(PolicyBoard{0, 0}, PolicyBoard{5000, 0}, PolicyBoard{-100, 0},
                                         PolicyBoard{0, 60}, PolicyBoard{0, 61}));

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
