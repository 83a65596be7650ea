// The seven-day login offer closed through the base, as a level's start below the rewards closes
// it: the open offer closes; with the offer's folder not installed nothing happens.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MSevenDayLogin.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

using SevenDayLoginClosingTest = GameTest;

TEST_F(SevenDayLoginClosingTest, TheOpenOfferClosesAndNothingHappensWithoutItsFolder) {
    BootGame();
    V::ArchiveModule<MArchiveModule>()->setSevenDayLoginIsOpend(true);
    ASSERT_TRUE(OpenAndWait(MSevenDayLoginPanel::StaticType()));
    const auto close = MSevenDayLogin::close;
    MSevenDayLogin::close = nullptr;
    MSevenDayLogin::Close();
    MSevenDayLogin::close = close;
    RunFrames(2);
    EXPECT_TRUE(ui()->GetPanel<MSevenDayLoginPanel>()->isOpened());

    MSevenDayLogin::Close();
    EXPECT_TRUE(RunUntilClosed(MSevenDayLoginPanel::StaticType()));
}

}  // namespace
}  // namespace Lurix
