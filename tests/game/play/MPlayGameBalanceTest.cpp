// The level end: a cleared board, the success flow, the settlement of wins and losses on each
// ladder with its coins, ladder advance, record and event feeds, and the in-play video award.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "game/events/MActivityModule.h"
#include "tests/game/play/PlayFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::Json;

// Plays small hand-built boards to their end and checks what the settlement leaves behind. A test
// deals with Start, fixes the card values with Values so that the moves are known, and plays with
// Tap. A win then settles by itself after a run of frames, while a loss stays in play until
// Balance is called. Results are read from the game, the archive, the level data and the test
// modules, which also show whether the right ladder was fed.
TEST(WinGold, StockCountedBetweenFiveAndFifteen) {
    struct Case {
        int32_t stock, radix;
        float r;
        int32_t gold;
    };
    // The stock is held between 5 and 15 before it counts: at radix 200 a stock of 3 pays 200 + 5
    // * 2 = 210 and a stock of 20 pays 200 + 15 * 2 = 230. Raising r from 0 to 1 adds 3 at radix
    // 200 and 2 at radix 100.
    const Case cases[] = {{3, 200, 0, 210},  {3, 200, 1, 213},  {20, 200, 0, 230},
                          {20, 200, 1, 233}, {10, 100, 0, 110}, {10, 100, 1, 112}};
    for (const auto& c : cases)
        EXPECT_EQ(MPlayGame::WinGold(c.stock, c.radix, c.r), c.gold) << c.stock << " " << c.r;
}

class BalanceTest : public PlayTest {
  protected:
    // Writes several of the game's events into one list, so a test can compare their order across
    // hooks. Call it after Start and before the first tap, or earlier events are missed. The
    // handlers hold the fixture's this pointer.
    void Record(MPlayGame& g) {
        g.onGamePhaseChange += [this](MPlayGame*, EPlayPhase p) {
            events.push_back("phase " + std::to_string(static_cast<int>(p)));
        };
        g.onGameWillOver += [this](bool won) { events.push_back(won ? "won" : "lost"); };
        g.onHandPockerChange += [this](MUIPoker*, MUIPoker*) { events.push_back("hand"); };
        g.onBoardCleared += [this](int32_t board) { events.push_back("board " + std::to_string(board)); };
    }
    // A later row of the ladder, on the first board filed.
    static Json Later(int32_t key, int32_t index) {
        // Gives the ladder a row to advance to; it reuses board_0, so no second layout has to be
        // filed.
        return {{"key", key}, {"index", index}, {"layout", {"board_0"}}, {"operateAbleNums", 3}};
    }
    std::vector<std::string> events;
};

TEST_F(BalanceTest, AWonLevelFromTheDealToAnEmptyDesk) {
    const auto game = Start({Json::array({Card(1, true), Card(2, true)})}, 3, 20, "AllLevels", 1, 100,
                            Json::array({Later(2, 21)}));
    ASSERT_NE(game, nullptr);
    Record(*game);
    // The hand is a 5 and the desk a 6 and a 7, so the two taps are legal in this order.
    Values(105, {{1, 206}, {2, 307}});
    Tap(Desk(1));
    Tap(Desk(2));
    ASSERT_EQ(game->GetDeskPokerCount(), 0);
    const auto labels = [&] {
        std::vector<int32_t> shown;
        for (const auto& card : game->repertoryPokers()) shown.push_back(card->balanceLabel());
        return shown;
    };
    // Three cards are left in the stock, and each place adds ten more than the one before.
    EXPECT_EQ(game->GetPokerTotalShowBalance(), 10 + 20 + 30);
    RunFrames(6);
    EXPECT_EQ(labels(), (std::vector<int32_t>{5, 0, 0})) << "the labels rise one after another";
    RunFrames(36);
    EXPECT_EQ(labels(), (std::vector<int32_t>{5, 10, 15}));
    EXPECT_EQ(game->playPhase(), EPlayPhase::Gaming) << "0.8 s after the last card";
    // So far 42 frames have run, 0.7 s at 60 a second; ten more make about 0.87 s, past the 0.8 s
    // wait.
    RunFrames(10);
    EXPECT_EQ(game->playPhase(), EPlayPhase::Balabced);
    // The phase changes before the win is announced, so a listener to onGameWillOver already finds
    // the game settled.
    EXPECT_EQ(events, (std::vector<std::string>{"hand", "hand", "phase 5", "won"}));
    // A stock of 3 counts as 5, so the win pays 100 + 5, and the random part adds at most 2. Hence
    // a range and not one number.
    EXPECT_GE(game->totalBalanceGold(), 105);
    EXPECT_LE(game->totalBalanceGold(), 107);
    EXPECT_EQ(archive()->nextLevel(), 21) << "the ladder moved on";
    EXPECT_EQ(levels()->GetLevelDynamicData(1)->winCount(), 1);
    EXPECT_TRUE(game->statistics().isWin);
    EXPECT_EQ(game->statistics().score, 3);
    // A second settlement does nothing.
    game->Balance();
    EXPECT_EQ(levels()->GetLevelDynamicData(1)->winCount(), 1);
}

TEST_F(BalanceTest, ALostLevelWaitsForTheLossPathAndPaysTheStreakCoins) {
    const auto game = Start({Json::array({Card(1, true), Card(2, true), Card(3, true)})}, 0);
    ASSERT_NE(game, nullptr);
    Record(*game);
    // The 6 and the 7 follow the 5, but the 10 does not follow the 7. With no stock to draw from,
    // the second tap ends the game.
    Values(105, {{1, 206}, {2, 307}, {3, 410}});
    Tap(Desk(1));
    EXPECT_TRUE(events.empty() || events.back() == "hand") << "a playable card is left: no end yet";
    Tap(Desk(2));
    EXPECT_EQ(events, (std::vector<std::string>{"hand", "hand", "lost"}));
    EXPECT_EQ(game->playPhase(), EPlayPhase::Gaming) << "the loss panel settles it";
    // Unlike a win, a loss has no timed flow: the game stays in Gaming until this call.
    game->Balance();
    EXPECT_EQ(game->playPhase(), EPlayPhase::Balabced);
    EXPECT_EQ(game->totalBalanceGold(), game->totalGameGetGold());
    EXPECT_EQ(levels()->GetLevelDynamicData(1)->lostCount(), 1);
    EXPECT_EQ(game->statistics().score, -1);
    // A loss leaves the main ladder where it was.
    EXPECT_EQ(archive()->nextLevel(), 1);
}

TEST_F(BalanceTest, NoSettlementWhileStockAndDeskHoldCards) {
    const auto game = Start({Json::array({Card(1, true)})}, 2);
    ASSERT_NE(game, nullptr);
    // The capture has to exist before Balance is called, or the logged error would be missed.
    testing_support::LogCapture log;
    game->Balance();
    EXPECT_EQ(game->playPhase(), EPlayPhase::Gaming);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "当前不可结算!"));
}

TEST_F(BalanceTest, AClearedBoardWithBoardsLeftDealsTheNext) {
    // On the second board card 2 starts closed, with card 1 lying on it.
    const auto game =
        Start({Json::array({Card(1, true)}), Json::array({Card(1, true), Card(2, false, {1})})}, 3);
    ASSERT_NE(game, nullptr);
    Record(*game);
    Values(105, {{1, 206}});
    Tap(Desk(1));
    // The index moves on with the last tap, but the new cards need frames to arrive, hence the
    // wait below.
    EXPECT_EQ(game->levelLayoutIndex(), 1);
    EXPECT_FALSE(game->undoAble()) << "a new board starts a new history";
    ASSERT_TRUE(RunUntil([&] { return game->playPhase() == EPlayPhase::Gaming; }, 600));
    EXPECT_EQ(game->GetDeskPokerCount(), 2);
    // A cleared board that is not the last one announces neither a win nor a loss.
    EXPECT_EQ(
        std::count(events.begin(), events.end(), "won") + std::count(events.begin(), events.end(), "lost"),
        0);
    EXPECT_NE(std::find(events.begin(), events.end(), "board 1"), events.end());
}

TEST_F(BalanceTest, TheSuccessFlowWaitsForEveryLabelOfALargeStock) {
    const auto game = Start({Json::array({Card(1, true)})}, 8);
    ASSERT_NE(game, nullptr);
    Values(105, {{1, 206}});
    Tap(Desk(1));
    // The three-card stock above settled within 0.9 s; eight cards are still unsettled at 2.2 s,
    // as the wait grows with the number of labels.
    RunFrames(132);  // 2.2 s
    EXPECT_EQ(game->playPhase(), EPlayPhase::Gaming);
    RunFrames(18);  // 2.5 s
    EXPECT_EQ(game->playPhase(), EPlayPhase::Balabced);
    // Labels rise by 5 a card, so the eighth shows 8 * 5 = 40.
    EXPECT_EQ(game->repertoryPokers().back()->balanceLabel(), 40);
}

TEST_F(BalanceTest, ExpertLossMovesTheExpertLadderOn) {
    // The ladder is chosen before the deal, so that the game is played and settled as an expert
    // level.
    levels()->e_level = ELevel::ExpertLevels;
    const auto game = Start({Json::array({Card(1, true), Card(2, true)})}, 0, 990001, "ExpertLevels", 990001,
                            100, Json::array({Later(990002, 990002)}));
    ASSERT_NE(game, nullptr);
    Values(105, {{1, 206}, {2, 410}});
    Tap(Desk(1));
    game->Balance();
    // The archive keeps a position on the expert ladder, not a key: row 990002 is position 2.
    EXPECT_EQ(archive()->expertLevel(), 2);
    EXPECT_EQ(archive()->expertHomeLevel(), 1) << "a loss does not count at home";
}

TEST_F(BalanceTest, EachEventLadderPaysItsOwnChapterReward) {
    struct Case {
        ELevel ladder;
        const char* table;
        int32_t index;
        int32_t reward;
    };
    TestFestivalModule::reward = 7;
    TestMonthlyModule::reward = 3;
    const Case cases[] = {{ELevel::FestivalLevels, "FestivalLevels", 3001, 7},
                          {ELevel::MonthlyLevels, "MonthlyLevels", 4001, 3}};
    // Both ladders pay into the same item count, so the expected sum runs on: 7 after the festival
    // level, 7 + 3 = 10 after the monthly one.
    int32_t items = 0;
    for (const auto& c : cases) {
        levels()->e_level = c.ladder;
        const auto game = Start({Json::array({Card(1, true)})}, 2, c.index, c.table, c.index);
        ASSERT_NE(game, nullptr);
        Values(105, {{1, 206}});
        Tap(Desk(1));
        ASSERT_TRUE(RunUntil([&] { return game->playPhase() == EPlayPhase::Balabced; }, 120)) << c.table;
        items += c.reward;
        EXPECT_EQ(archive()->festivalGetItemNum(), items) << c.table;
    }
    EXPECT_EQ(archive()->festivalPassLevelNum(), 2);
    EXPECT_EQ(archive()->monthlyPlayTotalNum(), 1);
    // One check each over the two wins shows that neither ladder's win set off the other's module.
    EXPECT_EQ(TestFestivalModule::checks, 1);
    EXPECT_EQ(TestMonthlyModule::checks, 1);
}

TEST_F(BalanceTest, ThePassIsFedOnTheMainLadderOnlyWhileOpenAndNeverOnTheEventLadder) {
    // True when the pass was fed one completed level; it searches the whole record, so older
    // entries count too.
    auto completed = [] {
        const auto& fed = TestZuvuNoteModule::fed;
        return std::any_of(fed.begin(), fed.end(), [](const auto& f) {
            return f.first == EZuvuNoteTaskDataType::CompletedLevels && f.second == 1;
        });
    };
    auto win = [&](const std::shared_ptr<MPlayGame>& g) {
        Values(105, {{1, 206}});
        Tap(Desk(1));
        return RunUntil([&] { return g->playPhase() == EPlayPhase::Balabced; }, 120);
    };
    // The added row is the level that Replay(2) plays below, once the pass is open.
    auto g = Start({Json::array({Card(1, true)})}, 2, 20, "AllLevels", 1, 100, Json::array({Later(2, 21)}));
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(win(g));
    EXPECT_FALSE(completed()) << "closed pass";
    TestZuvuNoteModule::open = true;
    g = Replay(2);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(win(g));
    EXPECT_TRUE(completed()) << "open pass";
    // The win hands over the number of stock cards left, here the 2 that were dealt and not drawn.
    EXPECT_EQ(levels()->festivalRemainingCardNum, 2);

    // The record still holds the entry of the win above, which would make completed() true again.
    // The pass stays open, so a false result below comes from the ladder and not from a closed
    // pass.
    TestZuvuNoteModule::fed.clear();
    levels()->e_level = ELevel::ActivityLevels;
    g = Start({Json::array({Card(1, true)})}, 2, 1001, "ChristmasLevels", 1001);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(win(g));
    EXPECT_FALSE(completed()) << "the event ladder feeds no pass counter";
    EXPECT_EQ(V::Module<MActivityModule>()->activityLevelOpenState, EActivityOpenState::Win);
}

TEST_F(BalanceTest, TheVideoAwardAddsStockOrWildCards) {
    const auto game = Start({Json::array({Card(1, true)})}, 2);
    ASSERT_NE(game, nullptr);
    // Item 10006 pays stock cards, 2 + 2 = 4, and item 10003 one wild card, which counts in the
    // stock as well.
    game->AdAward(10006, 2);
    EXPECT_EQ(game->currentRepertoryCount(), 4);
    game->AdAward(10003, 1);
    EXPECT_EQ(game->currentRepertoryCount(), 5);
    testing_support::LogCapture log;
    // An item that is neither stock nor wild cards logs an error and leaves the stock as it was.
    game->AdAward(10005, 1);
    EXPECT_EQ(game->currentRepertoryCount(), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "不支持游戏内广告奖励物品,id=10005"));
}

}  // namespace
}  // namespace Lurix
