// An event level's start closes the seven-day login offer through the base's panel slot: the open
// offer closes; with the slot empty (the offer's folder not there) it stays.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MPanelSlots.h"
#include "game/events/panels/MActivityLevelPanel.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

using SevenDayLoginSlotTest = GameTest;

TEST_F(SevenDayLoginSlotTest, AnEventLevelsStartClosesTheOpenOfferAndNothingWithTheSlotEmpty) {
    BootGame();
    V::ArchiveModule<MArchiveModule>()->setSevenDayLoginIsOpend(true);
    ASSERT_TRUE(OpenAndWait(MSevenDayLoginPanel::StaticType()));
    ASSERT_TRUE(OpenAndWait(MActivityLevelPanel::StaticType()));
    const auto level = ui()->GetPanel<MActivityLevelPanel>();

    const auto* slot = MPanelSlots::sevenDayLogin;
    MPanelSlots::sevenDayLogin = nullptr;
    level->EntryGame();
    MPanelSlots::sevenDayLogin = slot;
    RunFrames(2);
    EXPECT_TRUE(ui()->GetPanel<MSevenDayLoginPanel>()->isOpened());

    level->EntryGame();
    EXPECT_TRUE(RunUntilClosed(MSevenDayLoginPanel::StaticType()));
}

}  // namespace
}  // namespace Lurix
