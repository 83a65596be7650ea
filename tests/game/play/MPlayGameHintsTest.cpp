// The per-frame driver: the must-draw event once a second, and the hints of the first main
// levels (every 20th frame, after 10 s idle from level 4 on).
#include <gtest/gtest.h>

#include "engine/ui/Input.h"
#include "tests/game/play/PlayFixture.h"

namespace Lurix {
namespace {

using engine::Json;

// Every hint here comes out of a DoUpdate call, so a test first starts a level, pins the card
// values so that it is known which cards fit the hand, and only then lets frames pass through
// Drive.
class HintsTest : public PlayTest {
  protected:
    // The play driven each frame as the play panel's drive list does.
    void Drive(int32_t frames) {
        // One update follows each single frame, which keeps the frame counter and the clock in
        // step; 60 frames make one second.
        for (int32_t i = 0; i < frames; ++i) {
            RunFrames(1);
            game->DoUpdate();
        }
    }
    std::vector<int32_t> Highlighted() const {
        std::vector<int32_t> ids;
        for (const auto& card : game->deskPokers())
            if (card->highLight()) ids.push_back(card->pokerID());
        return ids;
    }
    void Buttons() {
        // Connect this after Start, since the event belongs to the game. An entry is the button's
        // number and a sign, so "2+" is button 2 switched on.
        game->onGuideButton += [this](EGuideButton b, bool on) {
            buttons.push_back(std::to_string(static_cast<int>(b)) + (on ? "+" : "-"));
        };
    }
    std::vector<std::string> buttons;
};

TEST_F(HintsTest, LevelTwoHighlightsAPlayableCardWithoutIdleTime) {
    const auto game = Start({Json::array({Card(1, true), Card(2, true)})}, 3, 2);
    ASSERT_NE(game, nullptr);
    // A value is a suit hundred plus a rank: 206 is a six and fits the five in the hand, 309 does
    // not, which leaves card 1 as the one to highlight.
    Values(105, {{1, 206}, {2, 309}});
    Drive(100);
    EXPECT_EQ(Highlighted(), std::vector<int32_t>{1});
    EXPECT_TRUE(game->doGuide());
    // The move ends the hint.
    Tap(Desk(1));
    EXPECT_FALSE(game->doGuide());
    EXPECT_TRUE(Highlighted().empty());
}

TEST_F(HintsTest, LevelThreeTeachesTheEightAndOnlyTheEightIsTaken) {
    const auto game = Start({Json::array({Card(1, true), Card(2, true), Card(3, true)})}, 3, 3);
    ASSERT_NE(game, nullptr);
    // Both the 8 and the 6 fit a seven, so the refusal of card 2 below comes from the hint and not
    // from the match rule.
    Values(107, {{1, 208}, {2, 306}, {3, 412}});
    Drive(100);
    EXPECT_EQ(Highlighted(), std::vector<int32_t>{1});
    Tap(Desk(2));
    EXPECT_EQ(game->GetDeskPokerCount(), 3) << "only the 8 while its hint shows";
    EXPECT_EQ(Desk(2)->shakeCount(), 0) << "ignored without a sound or a shake";
    Tap(Desk(1));
    EXPECT_EQ(game->GetDeskPokerCount(), 2);
}

TEST_F(HintsTest, LevelThreeWithNothingPlayablePointsAtTheWildAndThenTheFiveCards) {
    const auto game = Start({Json::array({Card(1, true)})}, 0, 3);
    ASSERT_NE(game, nullptr);
    Buttons();
    Values(107, {{1, 212}});
    Drive(100);
    EXPECT_TRUE(game->guideWild());
    EXPECT_TRUE(game->guideFivePoker()) << "the stock is empty too";
    EXPECT_EQ(buttons, (std::vector<std::string>{"2+", "0+"}));
}

TEST_F(HintsTest, LevelFiveWaitsTenSecondsAfterTheLastTouch) {
    const auto game = Start({Json::array({Card(1, true)})}, 3, 5);
    ASSERT_NE(game, nullptr);
    Values(105, {{1, 206}});
    // Play began moments ago; a touch anywhere restarts the idle time.
    engine::Input::QueuePointerDown({10, 10});
    Drive(2);
    engine::Input::QueuePointerUp({10, 10});
    // 540 frames are 9 s, still short of the limit. The next 90 bring the idle time to about 10.5
    // s, enough for a check that runs only every 20th frame.
    Drive(9 * 60);
    EXPECT_FALSE(game->doGuide()) << "9 s after the touch";
    Drive(90);
    EXPECT_TRUE(game->doGuide());
    EXPECT_EQ(Highlighted(), std::vector<int32_t>{1});
}

TEST_F(HintsTest, ThreeFaultsPointAtUndoAndLaterLevelsShowNothing) {
    TestOpenModule::open = {EOpenFunc::UndoBtn};
    const auto game = Start({Json::array({Card(1, true, {}, 3), Card(2, true)})}, 6, 2);
    ASSERT_NE(game, nullptr);
    Buttons();
    // Card 1 is a key and fits any hand, so each draw passes up a playable card and counts as one
    // fault.
    for (int k = 0; k < 3; ++k) Draw();
    ASSERT_EQ(game->faultCount(), 3);
    Drive(100);
    EXPECT_TRUE(game->guideUndo());
    ASSERT_TRUE(game->UnDo());
    EXPECT_FALSE(game->guideUndo()) << "the undo ended the hint";
    Drive(100);
    EXPECT_FALSE(game->guideUndo()) << "two faults: no pointer";
    EXPECT_EQ(buttons, (std::vector<std::string>{"1+", "1-"}));
}

TEST_F(HintsTest, LevelTwelveShowsNoHintButAsksForADrawOnceASecond) {
    const auto game = Start({Json::array({Card(1, true)})}, 3, 12);
    ASSERT_NE(game, nullptr);
    Values(105, {{1, 212}});
    int asks = 0;
    game->onRequestOperateRepertory += [&] { ++asks; };
    // Five seconds give four or five asks, depending on where in the second the driver starts
    // counting.
    Drive(5 * 60);
    EXPECT_FALSE(game->doGuide());
    EXPECT_TRUE(Highlighted().empty());
    EXPECT_GE(asks, 4);
    EXPECT_LE(asks, 5);
}

}  // namespace
}  // namespace Lurix
