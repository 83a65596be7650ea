// The combo ladder on its own: steps reached and the ladder starting over, the coin streak, the
// ladder closed or empty, a draw's break and its undo, undone matches, and a board's reload
// keeping the place.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "game/base/EItem.h"
#include "game/base/tables/ComboSheetData.h"
#include "game/play/MPlayCombos.h"

namespace Lurix {
namespace {

MPlayCombos::Row Step(int32_t key, int32_t times) {
    auto row = std::make_shared<ComboRowData>();
    row->key = key;
    row->times = times;
    return row;
}

MPlayCombos Open(std::vector<MPlayCombos::Row> rows) {
    MPlayCombos combos;
    combos.SetOpen(true);
    combos.Load(std::move(rows));
    return combos;
}

TEST(MPlayCombosTest, StepsAreReachedInOrderAndTheLadderStartsOver) {
    const auto first = Step(1, 2);
    const auto second = Step(2, 3);
    auto combos = Open({first, second});
    std::vector<int32_t> reachedAt;
    for (int32_t match = 1; match <= 10; ++match) {
        ASSERT_TRUE(combos.Count());
        if (!combos.Reached()) continue;
        reachedAt.push_back(match);
        combos.Advance();
        EXPECT_EQ(combos.times(), 0);
    }
    // 2 for the first step, 3 for the second, then the first again.
    EXPECT_EQ(reachedAt, (std::vector<int32_t>{2, 5, 7, 10}));
    EXPECT_EQ(combos.current(), first);
    EXPECT_EQ(combos.index(), 0);
    // Ten matches in a row: 3 + 4 + ... + 12.
    EXPECT_EQ(combos.totalGold(), 75);
}

TEST(MPlayCombosTest, AClosedLadderCountsNothingAndAnEmptyOneOnlyTheStreak) {
    MPlayCombos closed;
    closed.Load({Step(1, 1)});
    EXPECT_FALSE(closed.Count());
    EXPECT_EQ(closed.times(), 0);
    EXPECT_EQ(closed.totalGold(), 0);

    auto empty = Open({});
    EXPECT_FALSE(empty.Count());
    EXPECT_FALSE(empty.Reached());
    EXPECT_FALSE(empty.Count());
    EXPECT_EQ(empty.totalGold(), 3 + 4);
    empty.Advance();
    EXPECT_EQ(empty.current(), nullptr);
    EXPECT_EQ(empty.index(), 0);
}

TEST(MPlayCombosTest, ADrawBreaksTheCountAndTheStreakAndItsUndoRestoresTheStep) {
    const auto first = Step(1, 2);
    const auto second = Step(2, 5);
    auto combos = Open({first, second});
    for (int k = 0; k < 2; ++k) combos.Count();
    combos.Advance();
    combos.Count();
    combos.Count();
    const auto at = combos.Break();
    EXPECT_EQ(at, (MPlayCombos::ComboAt{1, 2}));
    EXPECT_EQ(combos.times(), 0);
    EXPECT_EQ(combos.current(), second) << "the step stays";
    combos.Count();
    EXPECT_EQ(combos.totalGold(), 3 + 4 + 5 + 6 + 3) << "the streak starts again at 3";
    combos.Restore(at);
    EXPECT_EQ(combos.current(), second);
    EXPECT_EQ(combos.times(), 2);
    // A place beyond a shorter ladder has no step.
    combos.Restore({5, 1});
    EXPECT_EQ(combos.current(), nullptr);
}

TEST(MPlayCombosTest, UndoneMatchesStepBackOrReturnToTheStepTheyReached) {
    const auto first = Step(1, 2);
    const auto second = Step(2, 4);
    auto combos = Open({first, second});
    combos.Count();
    combos.StepBack();
    combos.StepBack();
    EXPECT_EQ(combos.times(), 0) << "never below 0";
    combos.Count();
    combos.Count();
    ASSERT_TRUE(combos.Reached());
    combos.Advance();
    combos.ReturnTo(first);
    EXPECT_EQ(combos.current(), first);
    EXPECT_EQ(combos.index(), 0);
    EXPECT_EQ(combos.times(), 1) << "one match short of the step";
    // A step no longer on the ladder (another board's table) returns to the first place.
    const auto gone = Step(9, 3);
    combos.Advance();
    combos.ReturnTo(gone);
    EXPECT_EQ(combos.index(), 0);
    EXPECT_EQ(combos.current(), gone);
    EXPECT_EQ(combos.times(), 2);
}

TEST(MPlayCombosTest, ABoardsReloadKeepsThePlaceOnTheLadder) {
    auto combos = Open({Step(1, 1), Step(2, 1)});
    combos.Count();
    combos.Advance();
    const auto later = std::vector<MPlayCombos::Row>{Step(11, 1), Step(12, 1), Step(13, 1)};
    combos.Load(later);
    EXPECT_EQ(combos.current(), later[1]);
    // An empty or shorter ladder leaves the current step as it was.
    combos.Load({});
    EXPECT_EQ(combos.current(), later[1]);
    combos.Load({Step(21, 1)});
    EXPECT_EQ(combos.current(), later[1]);
}

TEST(MPlayCombosTest, TheRewardItemTellsWhatAStepPays) {
    using A = MPlayCombos::EAward;
    const std::vector<std::pair<EItem, A>> table = {{EItem::REPERTORY_POKER, A::StockCards},
                                                    {EItem::WILD_POKER, A::WildCards},
                                                    {EItem::GOLD, A::Coins},
                                                    {EItem::ADD_FIVE_POKER, A::Unsupported},
                                                    {EItem::STAR, A::Unsupported}};
    for (const auto& [item, award] : table)
        EXPECT_EQ(MPlayCombos::AwardOf(static_cast<int32_t>(item)), award) << static_cast<int32_t>(item);
}

}  // namespace
}  // namespace Lurix
