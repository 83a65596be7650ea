// The wild card's flight on a running first level: the hand is swapped once, only after the card
// image has reached the hand; the back key changes nothing meanwhile; and a flight closed early
// while the play goes on still swaps, since the wild card was paid for at the press.
#include <gtest/gtest.h>

#include "engine/ui/Input.h"
#include "framework/core/V.h"
#include "game/levels/panels/MBuyWildPokerPanel.h"
#include "game/play/MPlayGame.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class MBuyWildPokerPanelTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(StartFirstLevel());
        panel = V::Panel<MBuyWildPokerPanel>();
        ASSERT_NE(panel, nullptr);
        game = MPlayGame::current();
        ASSERT_NE(game, nullptr);
        game->onHandPockerChange +=
            engine::Delegate<void(MUIPoker*, MUIPoker*)>::Bind(this, &MBuyWildPokerPanelTest::Count);
    }
    void TearDown() override {
        if (game)
            game->onHandPockerChange -=
                engine::Delegate<void(MUIPoker*, MUIPoker*)>::Bind(this, &MBuyWildPokerPanelTest::Count);
        GameTest::TearDown();
    }
    // The play's own hand changes that put a wild card in the hand.
    void Count(MUIPoker* hand, MUIPoker*) {
        if (hand != nullptr && hand->pokerType() == EPokerType::Wild) ++swaps;
    }

    std::shared_ptr<MBuyWildPokerPanel> panel;
    std::shared_ptr<MPlayGame> game;
    int swaps = 0;
};

TEST_F(MBuyWildPokerPanelTest, TheHandIsSwappedOnceWhenTheCardArrivesAndTheBackKeyWaits) {
    ASSERT_TRUE(OpenAndWait(MBuyWildPokerPanel::StaticType(), true));
    EXPECT_TRUE(panel->flying());
    PressBack();
    EXPECT_TRUE(panel->isOpened()) << "the back key does nothing during the flight";
    // The hand-over at 83 % of the 1.4 s "show", then a 1 s move.
    ASSERT_TRUE(RunUntil([&] { return panel->handedOver(); }, 120));
    EXPECT_FALSE(panel->flying()) << "the 0.9 s curve is done and gone";
    EXPECT_EQ(swaps, 0) << "the hand card stays the old one while the image flies";
    ASSERT_TRUE(RunUntil([&] { return swaps > 0; }, 90));
    EXPECT_TRUE(RunUntilClosed(MBuyWildPokerPanel::StaticType()));
    EXPECT_EQ(swaps, 1);
    ASSERT_NE(game->currentHandPoker(), nullptr);
    EXPECT_EQ(game->currentHandPoker()->pokerType(), EPokerType::Wild);
}

TEST_F(MBuyWildPokerPanelTest, AFlightClosedEarlyWhileThePlayGoesOnStillSwaps) {
    ASSERT_TRUE(OpenAndWait(MBuyWildPokerPanel::StaticType(), true));
    RunFrames(10);
    ui()->ClosePanel<MBuyWildPokerPanel>(true);
    ASSERT_TRUE(RunUntilClosed(MBuyWildPokerPanel::StaticType()));
    EXPECT_EQ(swaps, 1);
    RunFrames(120);
    EXPECT_EQ(swaps, 1) << "and never twice";
}

}  // namespace
}  // namespace Lurix
