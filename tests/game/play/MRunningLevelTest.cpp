// The running level as the panels beside the rules reach it through the base: the play's coins
// and its settling while a level is in play, nothing before, after, or with the rules' hooks gone.
#include <gtest/gtest.h>

#include "game/base/MRunningLevel.h"
#include "tests/game/play/PlayFixture.h"

namespace Lurix {
namespace {

using engine::Json;

using RunningLevelTest = PlayTest;

TEST_F(RunningLevelTest, TheBaseReachesThePlayInPlayAndNothingOnceItIsGone) {
    EXPECT_EQ(MRunningLevel::BalanceGold(), 0);
    MRunningLevel::Balance();  // no level: nothing to settle, nothing fails

    const auto game = Start({Json::array({Card(1, true), Card(2, true), Card(3, true)})}, 0);
    ASSERT_NE(game, nullptr);
    Values(105, {{1, 206}, {2, 307}, {3, 410}});
    Tap(Desk(1));
    Tap(Desk(2));  // lost: the result panel settles it
    ASSERT_EQ(game->playPhase(), EPlayPhase::Gaming);
    {
        // Without the rules' hooks the panels act as with no level in play.
        const auto gold = MRunningLevel::balanceGold;
        const auto balance = MRunningLevel::balance;
        MRunningLevel::balanceGold = nullptr;
        MRunningLevel::balance = nullptr;
        MRunningLevel::Balance();
        EXPECT_EQ(MRunningLevel::BalanceGold(), 0);
        MRunningLevel::balanceGold = gold;
        MRunningLevel::balance = balance;
    }
    EXPECT_EQ(game->playPhase(), EPlayPhase::Gaming);
    MRunningLevel::Balance();
    EXPECT_EQ(game->playPhase(), EPlayPhase::Balabced);
    EXPECT_EQ(levels()->GetLevelDynamicData(1)->lostCount(), 1);
    EXPECT_EQ(MRunningLevel::BalanceGold(), game->totalBalanceGold());

    MPlayGame::DestroyGame();
    EXPECT_EQ(MRunningLevel::BalanceGold(), 0);
}

}  // namespace
}  // namespace Lurix
