// The special cards, kind by kind: each is played and undone, and the state checked each time.
#include <gtest/gtest.h>

#include <algorithm>

#include "tests/game/play/PlayFixture.h"

namespace Lurix {
namespace {

using engine::Json;

// A headless picture that keeps what the kind's animation was asked to show.
class CueView : public MHeadlessPokerView {
  public:
    // Cues are kept in the order they were asked for, so a test can look at the latest one or
    // search them all.
    void PlayCue(EKindCue cue) override { cues.push_back(cue); }
    void SetSunLocked(bool locked) override { sunLock = locked; }
    // The last slide, fade and turn the card was given.
    struct Step {
        // The -1 marks a value that no call has set, so an animation that was never asked for
        // cannot pass for one with zero delay.
        float to = -1, duration = -1, delay = -1;
    };
    void MoveTo(const engine::Vector3&, float duration, float delay, engine::Ease e) override {
        // The target position is not kept, and the 0 only fills its place. Tests can check the
        // timing and the easing of a slide, not where it ends.
        move = {0, duration, delay};
        ease = e;
    }
    void FadeTo(float alpha, float duration, float delay) override {
        // A fade without duration and delay sets the alpha at once, so it is kept as the starting
        // state. Otherwise the real fade that follows would overwrite it, and a test could not
        // tell that the card began unseen.
        if (duration <= 0 && delay <= 0)
            startAlpha = alpha;
        else
            fade = {alpha, duration, delay};
    }
    void RotateTo(float eulerZ, float duration, float delay) override { turn = {eulerZ, duration, delay}; }
    Step move, fade, turn;
    engine::Ease ease = engine::Ease::Unset;
    float startAlpha = 1;
    bool Saw(EKindCue cue) const { return std::find(cues.begin(), cues.end(), cue) != cues.end(); }
    // A card that got no cue answers KindShow, so a check for KindShow alone does not prove that
    // the cue was played.
    EKindCue last() const { return cues.empty() ? EKindCue::KindShow : cues.back(); }
    std::vector<EKindCue> cues;
    bool sunLock = false;
};

class SpecialTest : public PlayTest {
  protected:
    void SetUp() override {
        PlayTest::SetUp();
        // The factory has to be in place before Start builds the cards, because View and ViewOf
        // cast each picture to CueView without checking its type.
        MPlayGame::viewFactory = [] { return std::make_shared<CueView>(); };
        MPlayGame::soundHook = [this](int32_t id) { sounds.push_back(id); };
    }
    CueView& View(int32_t id) const { return static_cast<CueView&>(*Desk(id)->view()); }
    // Use this for cards that have left the desk, such as the hand or a pile's top; View finds its
    // card by id on the desk.
    CueView& ViewOf(const MUIPoker* card) const { return static_cast<CueView&>(*card->view()); }
    bool Showing(int32_t value) const {
        const auto& s = game->showingPokerValues();
        return std::find(s.begin(), s.end(), value) != s.end();
    }
    // A failed ASSERT leaves only this helper and the test goes on, so the checks after an Undo
    // may then fail as well.
    void Undo() { ASSERT_TRUE(game->UnDo()); }
    std::vector<int32_t> sounds;
};

TEST_F(SpecialTest, GrassGrowsOnOpeningLeavesOnTheFirstHitAndGrowsBackOnItsUndo) {
    const auto game = Start({Json::array({Card(1, true, {}, 1), Card(2, true)})});
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(View(1).last(), EKindCue::GrassGrow);
    EXPECT_EQ(levels()->grassPokerNum, 1);
    Values(105, {{1, 206}, {2, 410}});
    Draw();  // something collected to give the hand back to
    // The draw left a card of unknown value in the hand, so the hand is set to a seven, which the
    // grass card's six fits. The snapshot comes after this, so it holds the same values the undo
    // must bring back.
    Values(107, {{1, 206}});
    const auto before = PlaySnapshot::Of(*game);
    Tap(Desk(1));
    EXPECT_EQ(View(1).last(), EKindCue::GrassQuit);
    EXPECT_TRUE(Desk(1)->grassHit());
    Undo();
    EXPECT_EQ(View(1).last(), EKindCue::GrassGrow);
    EXPECT_EQ(PlaySnapshot::Of(*game), before);
}

TEST_F(SpecialTest, AKeyOpensEveryLocksetAndItsUndoLocksThemAgain) {
    // 1 and 2 locksets laid face down, 2 under 3; 4 the key; 5 a lockset laid face up.
    const auto game = Start({Json::array({Card(1, false, {}, 2), Card(2, false, {3}, 2), Card(3, true),
                                          Card(4, true, {}, 3), Card(5, true, {}, 2)})});
    ASSERT_NE(game, nullptr);
    EXPECT_FALSE(Desk(1)->isFront()) << "uncovered but locked";
    EXPECT_FALSE(Desk(1)->frontAble());
    EXPECT_TRUE(Desk(5)->isFront()) << "laid face up: open from the start";
    EXPECT_TRUE(View(1).Saw(EKindCue::Lock));
    EXPECT_EQ(levels()->hammerPokerNum, 1);
    const auto before = PlaySnapshot::Of(*game);

    // Playing the key clears the lock on every lockset in one go, whether it is free, covered or
    // already face up. Only the free one turns up now, because opening needs both no lock and no
    // cover.
    Tap(Desk(4));
    EXPECT_FALSE(game->IsOnDesk(4));
    EXPECT_EQ(ViewOf(game->discardPokers().back().get()).last(), EKindCue::KeyHide);
    for (const int32_t id : {1, 2, 5}) EXPECT_FALSE(Desk(id)->waitUnlock()) << id;
    EXPECT_TRUE(Desk(1)->isFront()) << "uncovered and unlocked: opened in the same move";
    EXPECT_NE(Desk(1)->pokerValue(), 0);
    EXPECT_FALSE(Desk(2)->isFront()) << "still covered";
    EXPECT_EQ(View(2).last(), EKindCue::Unchain);

    Undo();
    for (const int32_t id : {1, 2, 5}) EXPECT_TRUE(Desk(id)->waitUnlock()) << id;
    EXPECT_EQ(View(2).last(), EKindCue::Lock);
    EXPECT_TRUE(Desk(5)->isFront()) << "a face-up lockset stays so";
    EXPECT_TRUE(Desk(5)->dispelAble());
    // 1 opened in the key's move, yet the key never lay on it: it stays face up, as the rule says.
    EXPECT_TRUE(Desk(1)->isFront());
    // Card 1 is the one difference the undo may leave. It is taken out of both desk lists, and the
    // showing values are emptied because its drawn value is still among them; everything else has
    // to match.
    auto after = PlaySnapshot::Of(*game);
    std::erase_if(after.desk, [](const auto& c) { return c.first == 1; });
    auto expected = before;
    std::erase_if(expected.desk, [](const auto& c) { return c.first == 1; });
    after.showing = expected.showing = {};
    EXPECT_EQ(after, expected);

    // Played again, then the lockset under 3 opens once 3 has gone too.
    Tap(Desk(4));
    Values(109, {{3, 110}});
    Tap(Desk(3));
    // Card 1 was uncovered first and unlocked later, card 2 the other way round. Either order must
    // end with the card open.
    EXPECT_TRUE(Desk(2)->isFront());
}

TEST_F(SpecialTest, WaterKeepsTheCardsUnderItLockedUntilItIsPlayed) {
    // 2 locked by 1 (water) and 3 (plain); 4 locked by plain 3 only.
    const auto game = Start({Json::array(
        {Card(1, true, {}, 4), Card(2, false, {1, 3}, 5), Card(3, true), Card(4, false, {3}, 5)})});
    ASSERT_NE(game, nullptr);
    // Cards 2 and 4 are of the same kind. What separates them is the water card among those lying
    // on card 2; a plain card on top does not set this lock.
    EXPECT_TRUE(Desk(2)->lockedByWater());
    EXPECT_FALSE(Desk(4)->lockedByWater());
    EXPECT_EQ(View(1).last(), EKindCue::WaterShow);
    EXPECT_EQ(levels()->waterPokerNum, 1);
    Values(105, {{1, 206}, {3, 410}});
    const auto before = PlaySnapshot::Of(*game);
    // The sounds of the level's start are dropped here, so the counts below cover only the play
    // and its undo.
    sounds.clear();

    Tap(Desk(1));
    EXPECT_EQ(game->currentHandPoker()->pokerValue(), 206) << "plays like a normal card";
    // The water lock ends as soon as the water card leaves, although card 3 still covers card 2.
    // Lock and cover are separate, and the card opens only when both are gone.
    EXPECT_FALSE(Desk(2)->lockedByWater());
    EXPECT_EQ(View(2).last(), EKindCue::Unchain);
    EXPECT_EQ(ViewOf(game->currentHandPoker().get()).last(), EKindCue::WaterExplode);
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 10009), 1);
    EXPECT_FALSE(Desk(2)->isFront()) << "3 still lies on it";

    Undo();
    EXPECT_TRUE(Desk(2)->lockedByWater());
    EXPECT_EQ(View(2).last(), EKindCue::Lock);
    EXPECT_EQ(View(1).last(), EKindCue::WaterShow);
    // The list was not cleared in between, so 2 means one sound for the play and one more for the
    // undo.
    EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 10009), 2);
    EXPECT_EQ(PlaySnapshot::Of(*game), before);
}

TEST_F(SpecialTest, ASunKeepsItsTargetsFaceDownAndTheyReopenWithTheirValues) {
    // Sun 1 lies under 5; it names 2 (face up, free), 3 (face down under 4) and 9 (no such card).
    const auto game = Start({Json::array({Card(1, false, {5}, 6, {2, 3, 9}), Card(2, true),
                                          Card(3, false, {4}), Card(4, true), Card(5, true)})});
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(levels()->sunPokerNum, 1);
    EXPECT_TRUE(Desk(2)->isFront());
    Values(105, {{2, 212}, {4, 410}, {5, 206}});
    // Taken once the values are fixed and before any move; the second undo must lead back to this
    // desk.
    const auto start = PlaySnapshot::Of(*game);

    Tap(Desk(5));  // uncovers the sun: it opens first and locks 2 at once
    ASSERT_TRUE(Desk(1)->isFront());
    EXPECT_EQ(View(1).last(), EKindCue::SunFront);
    EXPECT_FALSE(Desk(2)->isFront());
    EXPECT_EQ(Desk(2)->pokerValue(), 212) << "keeps its value";
    // A card turned face down by the sun keeps its value but leaves the showing values, and
    // returns to them when it reopens.
    EXPECT_FALSE(Showing(212));
    EXPECT_TRUE(View(2).sunLock);
    // Card 3 was face down anyway, so the sun only marks it. The id 9 in the sun's list matches no
    // card and is passed over.
    EXPECT_TRUE(Desk(3)->sunLocked());
    Set(Desk(1), 307);  // fits the hand, 206
    // The snapshot has to follow the Set call, or the sun's value would differ when the desk is
    // compared after the first undo.
    const auto locked = PlaySnapshot::Of(*game);

    Tap(Desk(1));
    ASSERT_FALSE(game->IsOnDesk(1));
    EXPECT_EQ(ViewOf(game->currentHandPoker().get()).last(), EKindCue::KindHide);
    EXPECT_TRUE(Desk(2)->isFront()) << "reopened";
    EXPECT_EQ(Desk(2)->pokerValue(), 212) << "with the same value, no new draw";
    EXPECT_TRUE(Showing(212));
    EXPECT_FALSE(View(2).sunLock);
    EXPECT_FALSE(Desk(3)->isFront()) << "still covered by 4";
    EXPECT_FALSE(Desk(3)->sunLocked());

    Undo();
    EXPECT_FALSE(Desk(2)->isFront());
    EXPECT_TRUE(View(2).sunLock);
    EXPECT_EQ(PlaySnapshot::Of(*game).desk, locked.desk);

    // This takes back the move of card 5. The sun goes face down under it again, and that alone
    // frees card 2, which returns face up with its old 212.
    Undo();
    EXPECT_FALSE(Desk(1)->isFront());
    EXPECT_EQ(View(1).last(), EKindCue::SunBack);
    EXPECT_TRUE(Desk(2)->isFront());
    EXPECT_EQ(Desk(2)->pokerValue(), 212);
    EXPECT_EQ(PlaySnapshot::Of(*game).desk, start.desk);
}

struct IncreaseCase {
    const char* name;
    int32_t value;     // of the increase card
    bool wildDraw;     // the move: a stock draw of a wild card, else a desk match
    bool drawInstead;  // a plain stock draw
    int32_t climbed;   // its value once the change point has passed
};

class IncreaseTest : public SpecialTest, public testing::WithParamInterface<IncreaseCase> {};

TEST_P(IncreaseTest, ClimbsAtItsChangePointAndStepsBackOnUndo) {
    const auto& c = GetParam();
    // The wild case starts with an empty stock, so the wild card added below is the only one there
    // and the draw is sure to take it.
    const auto game = Start({Json::array({Card(1, true, {}, 12), Card(2, true)})}, c.wildDraw ? 0 : 5);
    ASSERT_NE(game, nullptr);
    EXPECT_EQ(View(1).last(), EKindCue::IncreaseOpen);
    Values(105, {{1, c.value}, {2, 206}});
    if (c.wildDraw) game->AddRepertoryPoker(1, true);
    if (c.wildDraw || c.drawInstead) {
        Draw();
    } else {
        Tap(Desk(2));
    }
    EXPECT_EQ(Desk(1)->pokerValue(), c.value) << "not before its animation's change point";
    // The number changes part of the way through the animation. 15 frames are a quarter of a
    // second, enough to pass that point.
    RunFrames(15);
    EXPECT_EQ(Desk(1)->pokerValue(), c.climbed);
    EXPECT_TRUE(Showing(c.climbed));
    // In the wild case the value stays the same and must still be showing, so its absence is
    // checked only when the card has climbed.
    if (c.climbed != c.value) {
        EXPECT_FALSE(Showing(c.value));
    }

    Undo();
    // The step back waits for its own animation too, so the old value cannot be checked right
    // after the undo.
    RunFrames(15);
    EXPECT_EQ(Desk(1)->pokerValue(), c.value) << "stepped back";
    EXPECT_TRUE(Showing(c.value));
}

// A climb stays within the suit: 305 becomes 306, and the king 413 goes round to the ace 401
// instead of an invalid 414. The cases are named by index because a gtest name may not contain
// spaces.
INSTANTIATE_TEST_SUITE_P(Moves, IncreaseTest,
                         testing::Values(IncreaseCase{"a desk match raises it", 305, false, false, 306},
                                         IncreaseCase{"a king becomes an ace", 413, false, false, 401},
                                         IncreaseCase{"a plain draw raises it", 112, false, true, 113},
                                         IncreaseCase{"a wild draw does not", 207, true, false, 207}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(SpecialTest, TheIncreaseCardItselfPlayedHidesItsNumberAndDoesNotClimb) {
    const auto game = Start({Json::array({Card(1, true, {}, 12), Card(2, true)})});
    ASSERT_NE(game, nullptr);
    Values(105, {{1, 206}, {2, 410}});
    Tap(Desk(1));
    // The wait passes the point where a climb would show. The card is in the hand by now, so its
    // 206 must stand, and the undo must not lower it either.
    RunFrames(15);
    EXPECT_EQ(game->currentHandPoker()->pokerValue(), 206);
    EXPECT_EQ(ViewOf(game->currentHandPoker().get()).last(), EKindCue::KindHide);
    Undo();
    RunFrames(15);
    EXPECT_EQ(Desk(1)->pokerValue(), 206);
    EXPECT_EQ(View(1).last(), EKindCue::KindShow);
}

struct RewardCase {
    const char* name;
    int32_t type;
    // What the numbers mean depends on the type. Type 8 reads an item and its count, 11 an amount
    // of coins, 10 a sale key, and 9 a count in second place, where 10003 in front makes the cards
    // wild.
    std::vector<int32_t> params;
    std::map<int32_t, int32_t> items;  // after the play
    int32_t piggy;
    int32_t sale;
    // This is also the expected specialAddPokerNum, which counts the cards given out and does not
    // drop when the stock shrinks again on the undo.
    int32_t stockAdded;
    bool wild;
};

class RewardTest : public SpecialTest, public testing::WithParamInterface<RewardCase> {};

TEST_P(RewardTest, PaysWhenPlayedAndGivesItBackOnUndo) {
    const auto& c = GetParam();
    const auto game = Start({Json::array({Card(1, true, {}, c.type, c.params), Card(2, true)})});
    ASSERT_NE(game, nullptr);
    const auto before = PlaySnapshot::Of(*game);
    const int32_t stock = game->currentRepertoryCount();
    EXPECT_TRUE(game->CheckDeskPokerDespelAble(*Desk(1))) << "fits any hand";

    Tap(Desk(1));
    // A reward card goes to the discard pile and leaves the hand alone, so its picture is reached
    // through the top of that pile.
    EXPECT_EQ(game->discardPokers().back()->pokerType(), static_cast<EPokerType>(c.type));
    EXPECT_EQ(ViewOf(game->discardPokers().back().get()).last(), EKindCue::RewardOut);
    EXPECT_EQ(game->getItemDict(), c.items);
    EXPECT_EQ(game->piggyGold(), c.piggy);
    EXPECT_EQ(game->salesKey(), c.sale);
    EXPECT_EQ(game->currentRepertoryCount(), stock + c.stockAdded);
    const auto wilds = std::count_if(game->repertoryPokers().begin(), game->repertoryPokers().end(),
                                     [](const auto& s) { return s->pokerType() == EPokerType::Wild; });
    // The count runs over the whole stock, so it relies on the level starting without wild cards.
    EXPECT_EQ(wilds, c.wild ? c.stockAdded : 0);
    EXPECT_EQ(levels()->specialAddPokerNum, c.stockAdded);

    Undo();
    EXPECT_EQ(PlaySnapshot::Of(*game), before);
    EXPECT_EQ(ViewOf(Desk(1)).last(), EKindCue::RewardIn);
    EXPECT_EQ(game->piggyGold(), 0);
    EXPECT_EQ(game->salesKey(), 0);
    // The undo lowers the count but keeps the key, so looking it up with at() does not throw.
    for (const auto& [key, count] : c.items) EXPECT_EQ(game->getItemDict().at(key), 0) << "the entry stays";
    EXPECT_EQ(levels()->specialAddPokerNum, c.stockAdded) << "not lowered by the undo";
    EXPECT_TRUE(game->getPokerDict().empty());
}

// With {10005, 2, 7} the play gives two of item 10005 and nothing else. The last case asks for
// zero stock cards, and the card must still be played and undone normally.
INSTANTIATE_TEST_SUITE_P(Kinds, RewardTest,
                         testing::Values(RewardCase{"items", 8, {10005, 2, 7}, {{10005, 2}}, 0, 0, 0, false},
                                         RewardCase{"piggy coins", 11, {50, 7}, {}, 50, 0, 0, false},
                                         RewardCase{"a sale", 10, {3002, 0, 7}, {}, 0, 3002, 0, false},
                                         RewardCase{"stock cards", 9, {0, 3, 7}, {}, 0, 0, 3, false},
                                         RewardCase{"one wild card", 9, {10003, 1, 7}, {}, 0, 0, 1, true},
                                         RewardCase{"no stock cards", 9, {0, 0, 7}, {}, 0, 0, 0, false}),
                         [](const auto& info) { return std::to_string(info.index); });

TEST_F(SpecialTest, StockCardsOfARewardCardFadeInTurningUprightWhileTheOthersMakeRoomAndGoBackTheSameWay) {
    engine::Json reward = Card(1, true, {}, 9, {0, 2, 7});
    // The angle makes the turn visible: added cards start tilted like the reward card and end at
    // 0, and on the undo they turn back to 30.
    reward["euler"] = 30;
    const auto game = Start({Json::array({reward, Card(2, true)})}, 3);
    ASSERT_NE(game, nullptr);
    // The stock is remembered by card address, so added cards can be told from old ones wherever
    // they were put.
    const std::vector<const MUIPoker*> before = PlaySnapshot::Of(*game).stock;
    Tap(Desk(1));
    ASSERT_EQ(game->repertoryPokers().size(), before.size() + 2);
    int32_t k = 0;
    for (const auto& card : game->repertoryPokers()) {
        const CueView& v = ViewOf(card.get());
        const bool added = std::find(before.begin(), before.end(), card.get()) == before.end();
        if (!added) {
            EXPECT_EQ(v.ease, engine::Ease::InBack) << "a card already there draws back, then moves";
            EXPECT_FLOAT_EQ(v.move.duration, 0.6f);
            continue;
        }
        EXPECT_FLOAT_EQ(v.startAlpha, 0) << "unseen as it leaves the reward card";
        EXPECT_FLOAT_EQ(v.fade.to, 1);
        EXPECT_FLOAT_EQ(v.fade.duration, 0.6f);
        // Added cards leave one after the other, 0.2 s apart: the first with delay 0, the second
        // with 0.2. Fade, turn and slide share that delay, so each card moves as one.
        EXPECT_FLOAT_EQ(v.fade.delay, 0.2f * static_cast<float>(k));
        EXPECT_FLOAT_EQ(v.turn.to, 0);
        EXPECT_FLOAT_EQ(v.turn.delay, 0.2f * static_cast<float>(k));
        EXPECT_EQ(v.ease, engine::Ease::InOutSine);
        EXPECT_FLOAT_EQ(v.move.delay, 0.2f * static_cast<float>(k));
        ++k;
    }
    // Without this count the checks on added cards could be skipped unnoticed, if the loop took
    // them all for old ones.
    EXPECT_EQ(k, 2);

    // The copy shares ownership of the cards. The undo takes two of them out of the stock, and
    // their pictures must still be alive to be examined.
    std::vector<std::shared_ptr<MUIRepertoryPoker>> all = game->repertoryPokers();
    Undo();
    for (const auto& card : all) {
        const CueView& v = ViewOf(card.get());
        if (std::find(before.begin(), before.end(), card.get()) != before.end()) {
            EXPECT_EQ(v.ease, engine::Ease::InBack) << "the rest close ranks";
            continue;
        }
        EXPECT_FLOAT_EQ(v.fade.to, 0) << "back into the reward card";
        EXPECT_FLOAT_EQ(v.turn.to, 30) << "at the reward card's angle";
        EXPECT_EQ(v.ease, engine::Ease::InOutSine);
    }
    EXPECT_EQ(game->repertoryPokers().size(), before.size());
}

TEST_F(SpecialTest, TheLaterSaleWinsAndItsUndoLeavesNone) {
    const auto game = Start(
        {Json::array({Card(1, true, {}, 10, {3001, 7}), Card(2, true, {}, 10, {3002, 7}), Card(3, true)})});
    ASSERT_NE(game, nullptr);
    Tap(Desk(1));
    Tap(Desk(2));
    // There is one sale key for the whole play, and the later card overwrites it. The undo clears
    // it instead of bringing 3001 back, even though card 1 stays played.
    EXPECT_EQ(game->salesKey(), 3002);
    Undo();
    EXPECT_EQ(game->salesKey(), 0);
}

class EventItemTest : public SpecialTest, public testing::WithParamInterface<bool> {};

TEST_P(EventItemTest, AnEventItemTakenBackByUndoIsTakenBackFromTheEventCounter) {
    const bool open = GetParam();
    TestFestivalModule::open = open;
    const auto game = Start({Json::array({Card(1, true, {}, 8, {10010, 4, 7}), Card(2, true)})});
    ASSERT_NE(game, nullptr);
    Tap(Desk(1));
    // The item is given either way; only the event counter depends on whether the festival is open
    // at the moment of the play.
    EXPECT_EQ(levels()->festivalGetItemNum, open ? 4 : 0);
    EXPECT_EQ(game->getItemDict().at(10010), 4);
    TestFestivalModule::open = !open;  // the count taken back is the one added, whatever now
    Undo();
    // In the closed case nothing was added, yet the festival is open by the time of the undo.
    // Asking about it again at that point would take the counter to -4.
    EXPECT_EQ(levels()->festivalGetItemNum, 0);
}

INSTANTIATE_TEST_SUITE_P(Festival, EventItemTest, testing::Bool());

}  // namespace
}  // namespace Lurix
