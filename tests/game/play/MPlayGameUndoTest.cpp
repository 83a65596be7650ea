// Undo as snapshots: each kind of move, then its undo, gives back the piles, the hand, the
// desk's faces and the visible values, apart from what the rules keep on purpose.
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "tests/game/play/PlayFixture.h"

namespace Lurix {
namespace {

using engine::Json;

// The desk cards among the collected and discarded ones, counted afresh.
int32_t DeskCardsInPiles(const MPlayGame& game) {
    int32_t n = 0;
    for (const auto* pile : {&game.collectPokers(), &game.discardPokers()})
        n += static_cast<int32_t>(std::count_if(
            pile->begin(), pile->end(), [](const auto& c) { return c->template IsA<MUIDeskPoker>(); }));
    return n;
}

class UndoTest : public PlayTest {
  protected:
    // Snapshot, move, undo, snapshot: the two must be equal.
    void ExpectUndone(const std::function<void()>& move, const char* what) {
        const auto before = PlaySnapshot::Of(*game);
        const int32_t faults = game->faultCount();
        move();
        ASSERT_TRUE(game->undoAble()) << what;
        EXPECT_EQ(game->deskCardsInPiles(), DeskCardsInPiles(*game)) << what;
        if (!counting) {
            game->onUndo += [this](MUIPoker*) { ++undone; };
            counting = true;
        }
        const int32_t undos = undone;
        ASSERT_TRUE(game->UnDo()) << what;
        EXPECT_EQ(undone, undos + 1) << what;
        const auto after = PlaySnapshot::Of(*game);
        EXPECT_EQ(game->deskCardsInPiles(), DeskCardsInPiles(*game)) << what;
        EXPECT_EQ(after.desk, before.desk) << what;
        EXPECT_EQ(after.hand, before.hand) << what;
        EXPECT_EQ(after.collect, before.collect) << what;
        EXPECT_EQ(after.discard, before.discard) << what;
        EXPECT_EQ(after.stock, before.stock) << what;
        EXPECT_EQ(after.showing, before.showing) << what;
        EXPECT_EQ(after.round, before.round) << what;
        EXPECT_LE(game->faultCount(), faults) << what;
    }
    bool counting = false;
    int32_t undone = 0;
};

TEST_F(UndoTest, EveryMoveKindIsTakenBack) {
    // 1 under 2; 3 grass; 4 a key; 5 and 6 normal.
    const auto game = Start({Json::array({Card(1, false, {2}), Card(2, true), Card(3, true, {}, 1),
                                          Card(4, true, {}, 3), Card(5, true), Card(6, true)})},
                            6);
    ASSERT_NE(game, nullptr);
    Values(105, {{2, 206}, {3, 307}, {5, 408}, {6, 109}});
    // A desk match that uncovers a card: the card turns back face down.
    ExpectUndone([&] { Tap(Desk(2)); }, "desk match");
    EXPECT_FALSE(Desk(1)->isFront());
    EXPECT_NE(Desk(1)->pokerValue(), 0) << "it keeps the value it showed";
    EXPECT_EQ(levels()->count_poker_list.back(), std::vector<int32_t>{}) << "the rank is taken back";

    // A stock draw: the drawn card goes back on top, face down, with its value.
    const auto top = game->repertoryPokers().front();
    int32_t combo = -1;
    game->onComboAwardChange += [&](ComboRowData*, int32_t n) { combo = n; };
    ExpectUndone([&] { Draw(); }, "stock draw");
    EXPECT_FALSE(top->isFront());
    EXPECT_NE(top->pokerValue(), 0);
    EXPECT_EQ(levels()->flipHandPokerNum, 0);
    EXPECT_EQ(levels()->count_poker_list.size(), 1u);
    // Drawn again, it shows the same card.
    const int32_t value = top->pokerValue();
    Draw();
    EXPECT_EQ(game->currentHandPoker()->pokerValue(), value);
    ASSERT_TRUE(game->UnDo());

    // Two matches, then a grass hit taken back: the eaten card is the hand again, the one that
    // replaced it back on the collect pile.
    Tap(Desk(2));
    Values(308);
    ExpectUndone([&] { Tap(Desk(3)); }, "grass hit");
    EXPECT_FALSE(Desk(3)->grassHit()) << "the grass grows back";
    // The grass's second play.
    Tap(Desk(3));
    Values(306);
    ExpectUndone([&] { Tap(Desk(3)); }, "grass second play");
    EXPECT_TRUE(Desk(3)->grassHit()) << "back to eaten";

    // A key goes to the discard pile and comes back.
    ExpectUndone([&] { Tap(Desk(4)); }, "key");
}

// The kept count of desk cards in the piles against a recount, over random taps (matches, misses,
// grass hits, keys, stock draws) with undos among them, down to the first state.
TEST_F(UndoTest, TheCountOfDeskCardsInThePilesFollowsMovesAndUndos) {
    const auto game =
        Start({Json::array({Card(1, false, {2}), Card(2, true), Card(3, true, {}, 1), Card(4, true, {}, 3),
                            Card(5, false, {6}), Card(6, true), Card(7, true, {}, 1)})},
              12);
    ASSERT_NE(game, nullptr);
    std::mt19937 rng(3);
    for (int step = 0; step < 80; ++step) {
        std::vector<MUIPoker*> taps;
        for (const auto& card : game->deskPokers()) taps.push_back(card.get());
        if (!game->repertoryPokers().empty()) taps.push_back(game->repertoryPokers().front().get());
        if (taps.empty() || (game->undoAble() && rng() % 3 == 0)) {
            if (!game->UnDo()) break;
        } else {
            Tap(taps[rng() % taps.size()]);
        }
        ASSERT_EQ(game->deskCardsInPiles(), DeskCardsInPiles(*game)) << "step " << step;
    }
    while (game->UnDo()) ASSERT_EQ(game->deskCardsInPiles(), DeskCardsInPiles(*game));
}

// After every desk move no face-down card is left that could turn up: the uncovering pass, which
// looks at the cards the move freed unless suns, locksets or undos ask for the whole desk, misses
// none. Random taps and undos over cards covered by two, a sun with its targets, a lockset and
// its key, and grass.
TEST_F(UndoTest, NoFaceDownCardThatCouldTurnUpIsLeftAfterADeskMove) {
    const auto game =
        Start({Json::array({Card(1, false, {2, 3}), Card(2, true), Card(3, false, {4}), Card(4, true),
                            Card(5, true, {}, 6, {6, 7}), Card(6, false, {8}), Card(7, true), Card(8, true),
                            Card(9, false, {}, 2), Card(10, true, {}, 3), Card(11, false, {10, 12}),
                            Card(12, true, {}, 1), Card(13, false, {12})})},
              14);
    ASSERT_NE(game, nullptr);
    // Undos take the walk back often enough for it to wander over the board's states.
    std::mt19937 rng(7);
    int32_t checked = 0;
    for (int step = 0; step < 1500; ++step) {
        // The cards that fit, and the stock now and then.
        std::vector<MUIPoker*> taps = game->GetCurrentDespelAblePokers();
        if (!game->repertoryPokers().empty() && (taps.empty() || rng() % 4 == 0))
            taps.push_back(game->repertoryPokers().front().get());
        if (taps.empty() || (game->undoAble() && rng() % 3 == 0)) {
            if (!game->UnDo()) break;
            continue;
        }
        const int32_t before = game->GetDeskPokerCount();
        Tap(taps[rng() % taps.size()]);
        if (game->GetDeskPokerCount() >= before) continue;
        ++checked;
        for (const auto& card : game->deskPokers()) {
            ASSERT_FALSE(!card->isFront() && card->frontAble())
                << "card " << card->pokerID() << " left face down at step " << step;
        }
    }
    EXPECT_GT(checked, 50);
}

TEST_F(UndoTest, AGrassHitFedFromTheStockPutsThatCardBackOnTop) {
    const auto game = Start({Json::array({Card(1, true, {}, 1), Card(2, true)})}, 3);
    ASSERT_NE(game, nullptr);
    Values(101, {{1, 202}});
    ExpectUndone([&] { Tap(Desk(1)); }, "grass hit from the stock");
    EXPECT_FALSE(game->repertoryPokers().front()->isFront());
}

TEST_F(UndoTest, AGrassHitThatEmptiedTheCollectPileSendsItsCardBackThere) {
    // 1 and 2 grass, 3 normal. The first hit draws from the stock; a match collects that card;
    // the second hit takes it back out of the pile, leaving the pile empty.
    const auto game = Start({Json::array({Card(1, true, {}, 1), Card(2, true, {}, 1), Card(3, true)})}, 4);
    ASSERT_NE(game, nullptr);
    Values(101, {{1, 202}, {2, 206}, {3, 405}});
    Tap(Desk(1));
    const auto drawn = game->currentHandPoker();
    ASSERT_NE(drawn, nullptr);
    Set(drawn.get(), 304);
    Tap(Desk(3));
    ASSERT_EQ(game->collectPokers().size(), 1u);
    ExpectUndone([&] { Tap(Desk(2)); }, "grass hit from the collect pile");
    EXPECT_EQ(game->collectPokers().back(), drawn) << "back on the pile, not on the stock";
    // And the match before it still has a hand card to give back.
    ASSERT_TRUE(game->UnDo());
    EXPECT_EQ(game->currentHandPoker(), drawn);
}

TEST_F(UndoTest, FaultsFallWithEveryUndoButNotBelowZeroAndTheWildCardEndsTheHistory) {
    // The key is always playable, so every draw is a fault.
    const auto game = Start({Json::array({Card(1, true, {}, 3), Card(2, true), Card(3, true)})}, 8);
    ASSERT_NE(game, nullptr);
    Values(105, {{2, 206}, {3, 307}});
    Tap(Desk(2));
    Tap(Desk(3));
    std::vector<int32_t> faults;
    game->onFault += [&](int32_t n) { faults.push_back(n); };
    for (int k = 0; k < 3; ++k) Draw();
    EXPECT_EQ(faults, (std::vector<int32_t>{1, 2, 3}));
    for (int k = 0; k < 5; ++k) EXPECT_TRUE(game->UnDo());
    EXPECT_EQ(game->faultCount(), 0);
    EXPECT_EQ(faults, (std::vector<int32_t>{1, 2, 3, 2, 1, 0})) << "raised only while it falls";
    EXPECT_FALSE(game->UnDo()) << "the history is empty";

    Draw();
    EXPECT_TRUE(game->undoAble());
    std::vector<bool> able;
    game->onUndoAbleChange += [&](bool a) { able.push_back(a); };
    ASSERT_TRUE(game->ReplaceHandByWild(false));
    EXPECT_FALSE(game->undoAble());
    EXPECT_FALSE(game->UnDo());
    EXPECT_EQ(able, std::vector<bool>{false});
}

TEST_F(UndoTest, UndoingAMatchOnABrokenStreakCostsTenPoints) {
    const auto game = Start({Json::array({Card(1, true), Card(2, true)})}, 4);
    ASSERT_NE(game, nullptr);
    Values(105, {{1, 206}});
    const int32_t before = game->currentDiffultyPoint();
    ASSERT_GE(before, 10);
    Tap(Desk(1));
    Draw();  // the streak restarts at 0
    ASSERT_TRUE(game->UnDo());
    ASSERT_TRUE(game->UnDo());
    EXPECT_EQ(game->currentDiffultyPoint(), before - 10);
}

}  // namespace
}  // namespace Lurix
