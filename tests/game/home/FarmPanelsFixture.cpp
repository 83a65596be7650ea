// The farm panels' fixture.
#include "tests/game/home/FarmPanelsFixture.h"

#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "game/base/EItem.h"

namespace Lurix {

// Puts the home fixture on a pinned clock and moves the task chain by running the game until the
// wanted state shows. BootFarm has to come first, as it boots the game and swaps in the video
// module.
ENGINE_TYPE_DEFINE(OfferingVideos, "Lurix.Test.OfferingVideos")

void FarmPanelsTest::SetUp() {
    HomeTest::SetUp();
    engine::Clock::Pin(kStart);
}

void FarmPanelsTest::TearDown() {
    engine::Clock::Reset();
    HomeTest::TearDown();
}

void FarmPanelsTest::BootFarm(int32_t nextLevel) {
    BootHome(nextLevel);
    videos = Use<OfferingVideos>();
    archive()->ModifyItemNum(EItem::STAR, 100, false);
}

void FarmPanelsTest::AdvanceSeconds(int64_t seconds) {
    engine::Clock::Pin(engine::Clock::LocalNow().AddTicks(seconds * engine::DateTime::TicksPerSecond));
}

bool FarmPanelsTest::StartTask(int32_t key) {
    tasks()->StartTask(key);
    // A finished task counts as started too, since it may be through before the state is looked
    // at.
    return RunUntilReal([key] { return tasks()->IsTaskDoing(key) || tasks()->IsTaskFinish(key); }, 10);
}

bool FarmPanelsTest::FinishTask(int32_t key) {
    tasks()->FinishTask(key);
    return RunUntilReal([key] { return tasks()->IsTaskFinish(key); }, 10);
}

bool FarmPanelsTest::StartSecondFarmhouseStep() {
    // Stops at the first step that fails. The last check is stricter than StartTask, which also
    // accepts a finished task.
    return StartTask(100101) && FinishTask(100101) && StartTask(100102) && tasks()->IsTaskDoing(100102);
}

int32_t FarmPanelsTest::Coins() {
    return archive()->GetItemNum(EItem::GOLD);
}

}  // namespace Lurix
