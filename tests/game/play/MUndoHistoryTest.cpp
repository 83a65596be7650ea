// The undo history: moves come back last first, and what a move changed beside its card (its
// combo steps, the combo it broke, the cards it raised) comes back once, with that move only.
#include <gtest/gtest.h>

#include <memory>

#include "game/base/tables/ComboSheetData.h"
#include "game/base/tables/LayoutSheetData.h"
#include "game/play/MUIPoker.h"
#include "game/play/MUndoHistory.h"

namespace Lurix {
namespace {

std::shared_ptr<MUIPoker> Stock() {
    return std::make_shared<MUIRepertoryPoker>(EPokerType::Normal, 101, nullptr);
}

TEST(MUndoHistoryTest, MovesAndWhatTheyChangedComeBackLastFirstAndOnce) {
    MUndoHistory history;
    const auto a = Stock();
    const auto b = Stock();
    EXPECT_TRUE(history.Push(a)) << "the first move makes an undo possible";
    EXPECT_FALSE(history.Push(b));

    const auto one = std::make_shared<ComboRowData>();
    const auto two = std::make_shared<ComboRowData>();
    history.RememberAward(b, one);
    history.RememberAward(b, two);
    history.RememberComboAt(a, {2, 5});
    auto row = std::make_shared<LayoutRowData>();
    const auto raised = std::make_shared<MUIDeskPoker>(row, 105, nullptr);
    history.RememberRaise(b, raised, 2);

    EXPECT_EQ(history.Pop(), b);
    EXPECT_EQ(history.TakeAward(b), two);
    EXPECT_EQ(history.TakeAward(b), one);
    EXPECT_EQ(history.TakeAward(b), nullptr);
    EXPECT_EQ(history.TakeAward(a), nullptr) << "another move's steps are its own";
    const auto raises = history.TakeRaises(b);
    ASSERT_EQ(raises.size(), 1u);
    EXPECT_EQ(raises.front().first, raised);
    EXPECT_EQ(raises.front().second, 2);
    EXPECT_TRUE(history.TakeRaises(b).empty());

    EXPECT_EQ(history.Pop(), a);
    EXPECT_TRUE(history.empty());
    EXPECT_EQ(history.TakeComboAt(a), (MUndoHistory::ComboAt{2, 5}));
    EXPECT_FALSE(history.TakeComboAt(a).has_value());
    EXPECT_TRUE(history.Push(a)) << "possible again after the last move went";
}

}  // namespace
}  // namespace Lurix
