// The combo ladder: steps paying stock cards, wild cards and coins, the coin streak, the draw
// that breaks it, the ladder closed, and undo taking a paid step back.
#include <gtest/gtest.h>

#include "game/base/tables/ComboSheetData.h"
#include "tests/game/play/PlayFixture.h"

namespace Lurix {
namespace {

using engine::Json;

class ComboTest : public PlayTest {
  protected:
    // Ten open cards whose ranks run 2 to 10 onto an ace.
    std::shared_ptr<MPlayGame> Run(const Json& ladder) {
        LoadTable("Lurix.ItemSheetData", "Item",
                  Json::array({{{"key", 10001}, {"num", 1}},
                               {{"key", 10003}, {"num", 1}},
                               {{"key", 10006}, {"num", 1}},
                               {{"key", 10004}, {"num", 1}}}));
        LoadTable("Lurix.ComboSheetData", "0", ladder);
        archive()->setCurrentComboGroup({ComboGroup(1, 0), ComboGroup(2, 0)});
        Json desk = Json::array();
        for (int32_t id = 1; id <= 10; ++id) desk.push_back(Card(id, true));
        const auto game = Start({desk}, 4);
        if (!game) return nullptr;
        std::vector<std::pair<int32_t, int32_t>> values;
        for (int32_t id = 1; id <= 10; ++id) values.emplace_back(id, 100 * (1 + id % 4) + id + 1);
        Values(101, values);
        game->onComboAwardChange +=
            [this](ComboRowData* row, int32_t n) { changes.emplace_back(row ? row->key : 0, n); };
        return game;
    }
    static Json Row(int32_t key, int32_t times, int32_t item, int32_t award) {
        return {{"key", key}, {"times", times}, {"itemID", item}, {"awardNum", award}};
    }
    std::vector<std::pair<int32_t, int32_t>> changes;
};

TEST_F(ComboTest, StepsPayAndTheLadderStartsOver) {
    TestOpenModule::open = {EOpenFunc::ComboSystem, EOpenFunc::UndoBtn};
    const auto game = Run(Json::array({Row(1, 3, 10006, 1), Row(2, 5, 10001, 50)}));
    ASSERT_NE(game, nullptr);
    const int32_t coins = archive()->GetItemNum(10001);
    for (int32_t id = 1; id <= 3; ++id) Tap(Desk(id));
    EXPECT_EQ(game->currentRepertoryCount(), 5) << "one stock card at the bottom";
    EXPECT_EQ(game->repertoryPokers().back()->pokerType(), EPokerType::Normal);
    EXPECT_EQ(game->currentComboRowData()->key, 2);
    EXPECT_EQ(game->comboAwardTimes(), 0);
    EXPECT_EQ(levels()->GetComboNum(1), 1);
    const std::vector<std::pair<int32_t, int32_t>> firstStep = {{1, 1}, {1, 2}, {1, 3}, {2, 0}};
    EXPECT_EQ(changes, firstStep);
    for (int32_t id = 4; id <= 6; ++id) Tap(Desk(id));
    EXPECT_EQ(game->totalGameGetGold(), 3 + 4 + 5 + 6 + 7 + 8);
    Tap(Desk(7));
    Tap(Desk(8));
    EXPECT_EQ(archive()->GetItemNum(10001), coins + 50);
    EXPECT_EQ(game->currentComboRowData()->key, 1) << "back to the first step";
    EXPECT_EQ(levels()->getComboRewardNum, 2);
    EXPECT_EQ(game->statistics().combo, 2);

    // Undoing the match that paid the coins takes exactly them back and returns to that step.
    ASSERT_TRUE(game->UnDo());
    EXPECT_EQ(archive()->GetItemNum(10001), coins);
    EXPECT_EQ(game->currentComboRowData()->key, 2);
    EXPECT_EQ(game->comboAwardTimes(), 4);
    EXPECT_EQ(levels()->getComboRewardNum, 1);
    // A move that paid nothing lowers the count by one.
    ASSERT_TRUE(game->UnDo());
    EXPECT_EQ(game->comboAwardTimes(), 3);
    for (int k = 0; k < 4; ++k) ASSERT_TRUE(game->UnDo());
    // The third match's award card leaves the stock again.
    EXPECT_EQ(game->comboAwardTimes(), 2);
    EXPECT_EQ(game->currentComboRowData()->key, 1);
    EXPECT_EQ(game->currentRepertoryCount(), 4);
    EXPECT_EQ(levels()->GetComboNum(1), 0);
    EXPECT_EQ(game->totalGameGetGold(), 33 + 9 + 10) << "streak coins stay";
}

TEST_F(ComboTest, ADrawBreaksTheStreakAndItsUndoRestoresTheStep) {
    TestOpenModule::open = {EOpenFunc::ComboSystem};
    const auto game = Run(Json::array({Row(1, 5, 10006, 1)}));
    ASSERT_NE(game, nullptr);
    Tap(Desk(1));
    Tap(Desk(2));
    EXPECT_EQ(game->totalGameGetGold(), 7);
    Draw();
    EXPECT_EQ(game->comboAwardTimes(), 0);
    ASSERT_TRUE(game->UnDo());
    EXPECT_EQ(game->comboAwardTimes(), 2) << "the step and count before the draw";
    Draw();
    // The card drawn is whatever it is; play on from a fresh hand.
    Values(102, {{3, 203}});
    Tap(Desk(3));
    EXPECT_EQ(game->totalGameGetGold(), 7 + 3) << "the streak starts again at 3";
}

// A ladder of one step stays on its row; its award is taken back all the same.
TEST_F(ComboTest, WildAwardsAndTheirUndoRememberThePlace) {
    TestOpenModule::open = {EOpenFunc::ComboSystem};
    const auto game = Run(Json::array({Row(1, 1, 10003, 1)}));
    ASSERT_NE(game, nullptr);
    Tap(Desk(1));
    const auto& stock = game->repertoryPokers();
    const auto wild = std::find_if(stock.begin(), stock.end(),
                                   [](const auto& c) { return c->pokerType() == EPokerType::Wild; });
    ASSERT_NE(wild, stock.end());
    const auto at = static_cast<int32_t>(wild - stock.begin());
    ASSERT_TRUE(game->UnDo());
    EXPECT_EQ(game->currentRepertoryCount(), 4);
    EXPECT_EQ(game->wildPokerIndexBeforeUndo(), at);
    // Cards drawn since leave the remembered place beyond the stock: it is clamped, then forgotten.
    for (int k = 0; k < 4; ++k) Draw();
    ASSERT_EQ(game->currentRepertoryCount(), 0);
    game->AddRepertoryPoker(2, false);
    const auto added = game->AddRepertoryPoker(1, true).front();
    EXPECT_EQ(game->repertoryPokers()[static_cast<size_t>(std::min(at, 2))], added);
    EXPECT_EQ(game->wildPokerIndexBeforeUndo(), -1);
}

TEST_F(ComboTest, AClosedLadderCountsNothing) {
    const auto game = Run(Json::array({Row(1, 1, 10006, 1)}));
    ASSERT_NE(game, nullptr);
    for (int32_t id = 1; id <= 3; ++id) Tap(Desk(id));
    EXPECT_EQ(game->comboAwardTimes(), 0);
    EXPECT_EQ(game->totalGameGetGold(), 0);
    EXPECT_EQ(game->currentRepertoryCount(), 4);
    EXPECT_EQ(levels()->GetComboNum(1), 0);
    EXPECT_TRUE(changes.empty());
}

}  // namespace
}  // namespace Lurix
