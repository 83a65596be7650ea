// The match rule, taps and moves: desk matches and misses, opening what a move uncovers, stock
// draws and their faults, grass hits, the wild card, the piles' layers, and the stock fan and
// the cards added to it.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Random.h"
#include "tests/game/play/PlayFixture.h"

namespace Lurix {
namespace {

using engine::Json;

TEST(MatchRule, RanksOneApartWithAceAndKingConnected) {
    for (int32_t a = 1; a <= 13; ++a) {
        for (int32_t b = 1; b <= 13; ++b) {
            // Twelve is the gap between ace and king alone, so it closes the ring of ranks. Equal
            // ranks give 0 and do not match.
            const int32_t diff = std::abs(a - b);
            const bool expected = diff == 1 || diff == 12;
            // Suits never matter: every suit of a against every suit of b.
            for (int32_t sa = 100; sa <= 400; sa += 100) {
                for (int32_t sb = 100; sb <= 400; sb += 100)
                    ASSERT_EQ(MPlayGame::CheckDespelAble(sa + a, sb + b), expected)
                        << sa + a << " " << sb + b;
            }
        }
    }
    // Each value meets a two. A bare 1 has no suit, and -101 would look like an ace if its sign
    // were dropped; both must fail although an ace fits a two.
    for (const int32_t bad : {0, 1, 13, 14, 500, 114, 100, -101})
        EXPECT_FALSE(MPlayGame::CheckDespelAble(bad, 102)) << bad;
}

// The value draws test a value against the ranks of the playable cards at once: the same answer
// as the rule against each card, for every value a card can hold and the edges around them.
TEST(MatchRule, RankSetsAgreeWithTheRule) {
    // The hand-picked values sit on the borders of the valid ranges. The loop below adds ranks 0
    // and 14 of each suit, one step outside ace to king.
    std::vector<int32_t> values = {-101, -1, 0, 1, 13, 14, 99, 100, 114, 499, 500, 501, 513, 1001};
    for (int32_t suit = 100; suit <= 400; suit += 100) {
        for (int32_t rank = 0; rank <= 14; ++rank) values.push_back(suit + rank);
    }
    for (const int32_t card : values) {
        for (const int32_t value : values) {
            // Every value plays both parts, so the rank bit of a malformed card also has to give
            // the same answer as the pairwise rule.
            ASSERT_EQ(MPlayGame::ConnectsToRanks(value, MPlayGame::RankBit(card)),
                      MPlayGame::CheckDespelAble(value, card))
                << value << " against " << card;
        }
    }
    // A set of several ranks connects when one of them does.
    const uint16_t tenAndKing = MPlayGame::RankBit(110) | MPlayGame::RankBit(413);
    // 109 and 211 are neighbours of the ten, 412 and 301 of the king, the ace by way of the ring.
    // 110 is itself in the set and still does not connect, because equal ranks never match.
    for (const auto& [value, connects] : std::vector<std::pair<int32_t, bool>>{
             {109, true}, {211, true}, {301, true}, {412, true}, {105, false}, {110, false}}) {
        EXPECT_EQ(MPlayGame::ConnectsToRanks(value, tenAndKing), connects) << value;
    }
}

// The draws count the waiting values by rank: for every set of ranks, a value's rank is among
// the near ranks of the set exactly when the value connects to the set, and the kept counts and
// the n-th pick agree with a scan of the list as values come and go.
TEST(MatchRule, WaitingValuesCountByRankAsTheyComeAndGo) {
    // These five values have no valid rank. They stay in the list but must never be counted under
    // a rank, so the checks expect them among the values outside the set.
    std::vector<int32_t> values = {-101, 0, 14, 100, 500};
    for (int32_t suit = 100; suit <= 400; suit += 100) {
        for (int32_t rank = 1; rank <= 13; ++rank) values.push_back(suit + rank);
    }
    // Ranks 1 to 13 use bits 1 to 13. Stepping by two keeps bit 0 clear, so the loop visits each
    // of the 8192 possible sets once.
    for (uint32_t set = 0; set < (1u << 14); set += 2) {
        const auto ranks = static_cast<uint16_t>(set);
        for (const int32_t value : values) {
            // The question is turned round here: the neighbours of the whole set are worked out
            // once, and then one bit test per value answers it.
            ASSERT_EQ((MPlayGame::RankBit(value) & NearRanks(ranks)) != 0,
                      MPlayGame::ConnectsToRanks(value, ranks))
                << value << " against set " << set;
        }
    }
    WaitingValues waiting;
    waiting = values;
    const auto check = [&](const char* step) {
        // The four sets are no rank at all, the neighbours of an ace (two and king), those of a
        // seven and a king (six, eight, queen and ace), and all thirteen ranks.
        for (const uint16_t near :
             {uint16_t{0}, NearRanks(1u << 1), NearRanks((1u << 7) | (1u << 13)), uint16_t{0x3ffe}}) {
            std::vector<int32_t> in, out;
            // This plain scan is the reference. It splits the list in list order, and NthOfRanks
            // has to follow the same order on both sides; its last argument chooses the values
            // inside or outside the set.
            for (const int32_t value : waiting)
                ((MPlayGame::RankBit(value) & near) != 0 ? in : out).push_back(value);
            ASSERT_EQ(waiting.CountOfRanks(near), static_cast<int32_t>(in.size())) << step << " " << near;
            for (size_t n = 0; n < in.size(); ++n)
                ASSERT_EQ(waiting.NthOfRanks(static_cast<int32_t>(n), near, true), in[n]);
            for (size_t n = 0; n < out.size(); ++n)
                ASSERT_EQ(waiting.NthOfRanks(static_cast<int32_t>(n), near, false), out[n]);
            // An index one past the last match gives 0 instead of reading beyond the list.
            ASSERT_EQ(waiting.NthOfRanks(static_cast<int32_t>(in.size()), near, true), 0);
        }
    };
    check("filled");
    // 201 is in the list once, so its second removal finds nothing, and neither does 999. Such a
    // call must leave both the list and the kept counts as they were.
    for (const int32_t gone : {113, 201, 201, 14, 307, 999}) waiting.EraseFirst(gone);
    check("after erasing");
    // Returning values go to the end, so the order differs from the first filling. 201 now stands
    // twice and 0 joins the one already there, which tests duplicates with and without a rank.
    for (const int32_t back : {201, 201, 0, 113}) waiting.push_back(back);
    check("after coming back");
    EXPECT_EQ(std::count(waiting.begin(), waiting.end(), 201), 2);
    // Assigning replaces the counts together with the list; counts left over from the earlier
    // values would fail the next check.
    waiting = {102, 202};
    check("reassigned");
    EXPECT_EQ(waiting, (std::vector<int32_t>{102, 202}));
}

class MovesTest : public PlayTest {};

TEST_F(MovesTest, WhatIsPlayableByKindFaceCoverAndHand) {
    // 1 covered by 2; 3 face down and free; 4 a key; 5 a reward card; 6 and 7 normal and open.
    const auto game =
        Start({Json::array({Card(1, true, {2}), Card(2, true), Card(3, false), Card(4, true, {}, 3),
                            Card(5, true, {}, 8), Card(6, true), Card(7, true)})});
    ASSERT_NE(game, nullptr);
    // The hand is a king. Card 6, an ace, fits through the ring, while card 7 fails as a second
    // king and card 2 as a five.
    Values(113, {{1, 112}, {2, 305}, {6, 201}, {7, 413}});
    EXPECT_FALSE(game->CheckDeskPokerDespelAble(*Desk(1))) << "covered";
    EXPECT_FALSE(game->CheckDeskPokerDespelAble(*Desk(2))) << "5 on a king";
    EXPECT_FALSE(game->CheckDeskPokerDespelAble(*Desk(3))) << "face down";
    EXPECT_TRUE(game->CheckDeskPokerDespelAble(*Desk(4))) << "a key fits any hand";
    EXPECT_TRUE(game->CheckDeskPokerDespelAble(*Desk(5))) << "a reward card fits any hand";
    EXPECT_TRUE(game->CheckDeskPokerDespelAble(*Desk(6))) << "ace on king";
    EXPECT_FALSE(game->CheckDeskPokerDespelAble(*Desk(7))) << "king on king";
    Desk(6)->setPokerValue(0);
    EXPECT_FALSE(game->CheckDeskPokerDespelAble(*Desk(6))) << "no value, no match";
    // The two are the key and the reward card, since card 6 has just lost its value.
    EXPECT_EQ(game->GetCurrentDespelAblePokers().size(), 2u);

    // With true the call only reports whether the swap can be made. The hand changes on the call
    // with false.
    EXPECT_TRUE(game->ReplaceHandByWild(true));
    EXPECT_EQ(game->currentHandPoker()->pokerType(), EPokerType::Normal) << "the try changes no card";
    EXPECT_TRUE(levels()->isUserItem);
    EXPECT_TRUE(game->ReplaceHandByWild(false));
    EXPECT_EQ(game->currentHandPoker()->pokerType(), EPokerType::Wild);
    EXPECT_FALSE(game->ReplaceHandByWild(false)) << "already wild";
    // A wild hand skips the comparison of values: card 2 failed on the king and card 6 holds 0,
    // yet both pass now. Being covered still counts, so card 1 stays out.
    EXPECT_TRUE(game->CheckDeskPokerDespelAble(*Desk(2)));
    EXPECT_TRUE(game->CheckDeskPokerDespelAble(*Desk(6))) << "a wild hand takes any open card";
    EXPECT_FALSE(game->CheckDeskPokerDespelAble(*Desk(1)));
    const size_t before = game->repertoryPokers().size();
    Draw();
    EXPECT_EQ(game->repertoryPokers().size(), before) << "no draw onto a wild hand";
}

TEST_F(MovesTest, AMatchMovesTheCardToTheHandAndOpensWhatItUncovered) {
    // 1 lies under 2 and 3; 4 under 3 only, laid face up by its row.
    const auto game =
        Start({Json::array({Card(1, false, {2, 3}), Card(2, true), Card(3, true), Card(4, true, {3})})});
    ASSERT_NE(game, nullptr);
    // The values form a chain, six on five and then seven on six, so cards 2 and 3 can be played
    // one after the other. Card 1 gets none, as its value is drawn when it opens.
    Values(105, {{2, 206}, {3, 307}, {4, 410}});
    const auto first = game->currentHandPoker();
    std::vector<std::pair<MUIPoker*, MUIPoker*>> hands;
    game->onHandPockerChange += [&](MUIPoker* hand, MUIPoker* old) { hands.emplace_back(hand, old); };
    int undoAble = 0;
    // A false would subtract 100, so a total of 1 proves a single raise with true and none with
    // false.
    game->onUndoAbleChange += [&](bool able) { undoAble += able ? 1 : -100; };

    Tap(Desk(2));
    EXPECT_EQ(game->currentHandPoker()->pokerValue(), 206);
    ASSERT_EQ(hands.size(), 1u);
    EXPECT_EQ(hands[0].second, first.get());
    ASSERT_EQ(game->collectPokers().size(), 1u);
    EXPECT_EQ(game->collectPokers().front(), first);
    // Sort orders in the collected pile start at 3000 and rise by 10 per card, which puts each new
    // card above the last; the next one gets 3010.
    EXPECT_EQ(game->collectPokers().front()->sortingOrder(), 3000);
    EXPECT_EQ(game->GetDeskPokerCount(), 3);
    EXPECT_FALSE(Desk(1)->isFront()) << "3 still lies on it";
    // The list records ranks without the suit, so playing 206 adds a 6.
    EXPECT_EQ(levels()->count_poker_list.back(), std::vector<int32_t>{6});
    EXPECT_EQ(undoAble, 1);

    // 7 on 6: card 3 leaves, card 1 turns up with a drawn value; 4 was up already.
    Tap(Desk(3));
    EXPECT_EQ(game->currentHandPoker()->pokerValue(), 307);
    EXPECT_EQ(game->collectPokers().back()->sortingOrder(), 3010);
    ASSERT_NE(Desk(1), nullptr);
    EXPECT_TRUE(Desk(1)->isFront());
    EXPECT_NE(Desk(1)->pokerValue(), 0);
    // The test does not fix the drawn value, so it checks only that there is one and that it
    // joined the showing values in the same move.
    const auto& showing = game->showingPokerValues();
    EXPECT_NE(std::find(showing.begin(), showing.end(), Desk(1)->pokerValue()), showing.end());
    EXPECT_EQ(undoAble, 1) << "raised when the history got its first entry only";
}

TEST_F(MovesTest, AMissShakesAndRecordsNothing) {
    const auto game = Start({Json::array({Card(1, true), Card(2, false, {})})});
    ASSERT_NE(game, nullptr);
    // A nine does not fit a five, so the tap on card 1 is refused. It must leave no history entry,
    // or an undo would have nothing real to take back.
    Values(105, {{1, 209}});
    Tap(Desk(1));
    EXPECT_EQ(Desk(1)->shakeCount(), 1);
    EXPECT_FALSE(game->undoAble());
    EXPECT_EQ(game->GetDeskPokerCount(), 2);
    Tap(Desk(2));
    EXPECT_EQ(Desk(2)->shakeCount(), 0) << "a face-down card ignores taps";
}

TEST_F(MovesTest, TapGatesAndTheStockDraw) {
    const auto game = Start({Json::array({Card(1, true), Card(2, true), Card(3, true)})}, 4);
    ASSERT_NE(game, nullptr);
    // The four and the six fit the five and the jack does not. The draw further down therefore
    // passes up two playable cards at once.
    Values(105, {{1, 204}, {2, 306}, {3, 111}});
    // The first half second of play ignores taps.
    game->OnPokerClick(Desk(1));
    EXPECT_EQ(game->GetDeskPokerCount(), 3);
    // 40 frames are two thirds of a second, past the first gate. With that one out of the way, the
    // next refusal can come only from the flag.
    RunFrames(40);
    game->setIsToolBasketSendReward(false);
    game->OnPokerClick(Desk(1));
    EXPECT_EQ(game->GetDeskPokerCount(), 3) << "not before the ready flag";
    game->setIsToolBasketSendReward(true);

    // Only the top stock card draws.
    const auto second = game->repertoryPokers()[1];
    // The front of the list is the top of the stock, so index 1 is the card beneath it and its tap
    // changes nothing.
    game->OnPokerClick(second.get());
    EXPECT_EQ(game->currentRepertoryCount(), 4);

    std::vector<int32_t> faults;
    game->onFault += [&](int32_t n) { faults.push_back(n); };
    const auto top = game->repertoryPokers().front();
    // The draw goes through although matches were open. Faults count draws and not missed cards,
    // and each missed card shakes to show itself.
    game->OnPokerClick(top.get());
    EXPECT_EQ(game->currentHandPoker(), top);
    EXPECT_TRUE(top->isFront());
    EXPECT_EQ(game->currentRepertoryCount(), 3);
    EXPECT_EQ(faults, std::vector<int32_t>{1}) << "two cards fitted: one fault";
    EXPECT_EQ(Desk(1)->shakeCount(), 1);
    EXPECT_EQ(Desk(2)->shakeCount(), 1);
    EXPECT_EQ(Desk(3)->shakeCount(), 0);
    EXPECT_EQ(levels()->flipHandPokerNum, 1);
    EXPECT_EQ(levels()->count_poker_list.size(), 2u);
    // A collected card ignores taps.
    const auto collected = game->collectPokers().back();
    game->OnPokerClick(collected.get());
    EXPECT_EQ(game->currentHandPoker(), top);
}

TEST_F(MovesTest, TheCardsOwnTapReachesThePlayOnceAndALevelLeftHearsNoMore) {
    const auto game = Start({Json::array({Card(1, true), Card(2, true)})}, 4);
    ASSERT_NE(game, nullptr);
    Values(105, {{1, 204}, {2, 311}});
    RunFrames(40);
    int32_t hands = 0;
    game->onHandPockerChange += [&](MUIPoker*, MUIPoker*) { ++hands; };
    // The pointer is taken before the tap, because the card is no longer on the desk afterwards
    // and an id lookup there would not find it.
    const auto taken = game->GetDeskPokerByPockerID(1);
    // The picture's tap, as a player makes it: the card raises onPokerClick, the play moves.
    taken->Click();
    EXPECT_EQ(game->currentHandPoker(), taken);
    EXPECT_EQ(hands, 1) << "one move for one tap";
    EXPECT_EQ(game->collectPokers().size(), 1u) << "the old hand went to the pile once";
    EXPECT_EQ(game->GetDeskPokerCount(), 1);
    // A missed tap is a shake, not a move.
    Desk(2)->Click();
    EXPECT_EQ(Desk(2)->shakeCount(), 1);
    EXPECT_EQ(hands, 1);

    const auto kept = game->GetDeskPokerByPockerID(2);
    // The test still holds card 2, so the card outlives the play and its events can be looked at.
    // Handlers left connected would call into a play that is gone.
    MPlayGame::DestroyGame();
    EXPECT_TRUE(kept->onPokerClick.empty()) << "the play let go of the card's events";
    EXPECT_TRUE(kept->onPokerDiscarded.empty());
}

TEST_F(MovesTest, GrassEatsTheHandFirstAndIsPlayedSecond) {
    // 1 normal, 2 grass; the stock refills the hand when nothing was collected.
    const auto game = Start({Json::array({Card(1, true), Card(2, true, {}, 1), Card(3, false, {2})})}, 4);
    ASSERT_NE(game, nullptr);
    // The chain is five, six, seven: card 1 fits the opening hand, and the grass card fits the six
    // that card 1 leaves there.
    Values(105, {{1, 206}, {2, 307}});
    const auto first = game->currentHandPoker();
    Tap(Desk(1));
    const auto six = game->currentHandPoker();
    ASSERT_EQ(six->pokerValue(), 206);
    // The first hit needs a match like any other play, but the grass card stays. The six in the
    // hand is discarded and the five comes back from the collected pile, which leaves that pile
    // empty.
    Tap(Desk(2));
    EXPECT_TRUE(Desk(2)->grassHit());
    EXPECT_EQ(game->GetDeskPokerCount(), 2) << "the grass stays";
    ASSERT_EQ(game->discardPokers().size(), 1u);
    EXPECT_EQ(game->discardPokers().back(), six) << "it ate the hand card";
    EXPECT_EQ(game->currentHandPoker(), first) << "the top collected card came back";
    EXPECT_TRUE(game->collectPokers().empty());
    // A grass hit is recorded like a played card: the 7 follows the 6 in the same run although the
    // card did not leave the desk.
    EXPECT_EQ(levels()->count_poker_list.back(), (std::vector<int32_t>{6, 7}));

    // The second play goes to the hand; the card under it opens.
    Values(106);
    // After the first hit the hand was the five again, which a seven does not fit, so it was set
    // to a six. With the grass gone the card now plays as a normal match and uncovers card 3.
    Tap(Desk(2));
    EXPECT_EQ(game->currentHandPoker()->pokerValue(), 307);
    EXPECT_EQ(game->GetDeskPokerCount(), 1);
    EXPECT_TRUE(Desk(3)->isFront());
}

TEST_F(MovesTest, AGrassHitWithNothingCollectedOpensTheTopStockCard) {
    const auto game = Start({Json::array({Card(1, true, {}, 1), Card(2, true)})}, 3);
    ASSERT_NE(game, nullptr);
    Values(101, {{1, 202}});
    const auto top = game->repertoryPokers().front();
    // No move came before this one, so there is no collected card to return to the hand. The top
    // of the stock fills it instead, and the stock drops from three to two.
    Tap(Desk(1));
    EXPECT_EQ(game->currentHandPoker(), top);
    EXPECT_TRUE(top->isFront());
    EXPECT_EQ(game->currentRepertoryCount(), 2);
}

TEST_F(MovesTest, OnlyTheTopsOfThePilesStayShown) {
    const auto game = Start({Json::array({Card(1, true), Card(2, true), Card(3, true), Card(4, true),
                                          Card(5, true), Card(6, true, {}, 3), Card(7, true, {}, 3)})});
    ASSERT_NE(game, nullptr);
    Values(101, {{1, 202}, {2, 303}, {3, 404}, {4, 105}, {5, 206}});
    // Each card is one rank above the hand, so all five taps match. The opening ace and the first
    // four cards played end up in the pile, and the last one, a six, is the hand.
    for (int32_t id = 1; id <= 5; ++id) Tap(Desk(id));
    const auto& collect = game->collectPokers();
    ASSERT_EQ(collect.size(), 5u);
    std::vector<int32_t> layers;
    for (const auto& card : collect) layers.push_back(card->layer());
    // The list runs from the bottom to the top: the last three collected cards keep layer 5, the
    // two below them go to layer 2.
    EXPECT_EQ(layers, (std::vector<int32_t>{2, 2, 5, 5, 5}));
    // Keys go to the discard pile without touching the hand. Only the topmost card keeps layer 5
    // there, against three in the collected pile.
    Tap(Desk(6));
    Tap(Desk(7));
    const auto& discard = game->discardPokers();
    ASSERT_EQ(discard.size(), 2u);
    EXPECT_EQ(discard[0]->layer(), 2);
    EXPECT_EQ(discard[1]->layer(), 5);
    EXPECT_EQ(game->currentHandPoker()->pokerValue(), 206) << "keys leave the hand as it is";
}

TEST(StockFan, SlotsAndSortOrders) {
    const engine::Vector3 start(-300, -600, 0), end(-120, -600, 0);
    struct Case {
        int32_t n, i;
        float x;
        int32_t order;
    };
    // Slots run left from the end point, 10 units each, and stop at the start point: slot 17 is at
    // -120 - 170 = -290, slot 18 and later at -300. The order is 4000 + n - 10 * i, so slot 17 of
    // 18 gets 4018 - 170 = 3848 and lower cards are drawn behind higher ones.
    const Case cases[] = {{1, 0, -120, 4001},   {18, 0, -120, 4018},  {18, 17, -290, 3848},
                          {19, 18, -300, 3839}, {25, 18, -300, 3845}, {25, 24, -300, 3785},
                          {25, 1, -130, 4015}};
    for (const auto& c : cases) {
        const auto slot = MPlayGame::FanSlotPosition(start, end, c.i);
        EXPECT_FLOAT_EQ(slot.x, c.x) << c.n << "/" << c.i;
        EXPECT_FLOAT_EQ(slot.y, -600);
        EXPECT_EQ(MPlayGame::FanSlotOrder(c.i, c.n), c.order) << c.n << "/" << c.i;
    }
}

TEST_F(MovesTest, AddedCardsAndWhereWildCardsGo) {
    const auto game = Start({Json::array({Card(1, true)})}, 3);
    ASSERT_NE(game, nullptr);
    std::vector<int32_t> counts;
    game->onRepertoryPokerChange += [&](int32_t n) { counts.push_back(n); };
    // This is a copy of the list, so it still shows the old order after the stock has grown.
    const auto old = game->repertoryPokers();
    const auto added = game->AddRepertoryPokerFromDefPos(5, false);
    ASSERT_EQ(added.size(), 5u);
    EXPECT_EQ(counts, std::vector<int32_t>{8}) << "one change for the call";
    // The cards already there keep their places at the top, and the new ones follow beneath them
    // in the order the call returned them.
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(game->repertoryPokers()[i], old[i]);
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(game->repertoryPokers()[3 + i], added[i]);
    EXPECT_TRUE(game->AddRepertoryPoker(0, true).empty());
    EXPECT_EQ(counts.size(), 1u) << "nothing added, nothing raised";

    // Wild cards: never on top of a non-empty stock, never at its bottom.
    engine::Random::SetSeed(3);
    // The stock grows from 8 to 28 cards, so the place is checked for many sizes. In the first
    // round it holds 9 cards with the new one, which allows indexes 1 to 7.
    for (int k = 0; k < 20; ++k) {
        const auto wild = game->AddRepertoryPoker(1, true).front();
        const auto& stock = game->repertoryPokers();
        const auto at = std::find(stock.begin(), stock.end(), wild) - stock.begin();
        EXPECT_GT(at, 0);
        EXPECT_LT(at, static_cast<long>(stock.size()) - 1);
    }
}

TEST_F(MovesTest, AWildCardOnAnEmptyOrOneCardStock) {
    const auto game = Start({Json::array({Card(1, true)})}, 1);
    ASSERT_NE(game, nullptr);
    ASSERT_EQ(game->currentRepertoryCount(), 1);
    // With a single card both rules cannot hold at once. Staying off the top wins, so the wild
    // card goes to index 1, the bottom.
    const auto under = game->AddRepertoryPoker(1, true).front();
    EXPECT_EQ(game->repertoryPokers()[1], under) << "under the one card";
    Values(101, {{1, 309}});
    // The first draw takes the plain card and the second the wild one beneath it. This order
    // matters, since no draw goes onto a wild hand.
    Draw();
    Draw();
    ASSERT_EQ(game->currentRepertoryCount(), 0);
    // With no card to lie under, the wild card becomes the front of the stock and is the next one
    // drawn.
    const auto top = game->AddRepertoryPoker(1, true).front();
    EXPECT_EQ(game->repertoryPokers().front(), top);
}

}  // namespace
}  // namespace Lurix
