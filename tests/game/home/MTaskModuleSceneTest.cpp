// The player's start and completion of tasks in the booted game on the shipped content: in the
// loaded farm scene the building acts after the camera; a building of the other farm scene
// switches scenes first and the task runs there.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MScene.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MHomeScene.h"
#include "game/home/MTaskModule.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class MTaskModuleSceneTest : public GameTest {};

TEST_F(MTaskModuleSceneTest, TasksStartAndCompleteInTheirOwnFarmScene) {
    BootGame();
    const auto tasks = V::Module<MTaskModule>();
    const auto buildings = V::Module<MBuildingModule>();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    // A returning player without tasks got the first one at launch.
    ASSERT_EQ(tasks->waitDoTaskKeys(), std::vector<int32_t>{100101});
    archive->ModifyItemNum(EItem::STAR, 20, false);

    tasks->StartTask(100101);
    ASSERT_TRUE(RunUntilReal([&] { return tasks->IsTaskDoing(100101); }, 5));
    EXPECT_TRUE(buildings->GetBuildingData(20001)->inBuild());
    // Not doing: nothing to complete. Doing, without a timer: it completes.
    tasks->FinishTask(100102);
    tasks->FinishTask(100101);
    ASSERT_TRUE(RunUntilReal([&] { return tasks->IsTaskFinish(100101); }, 5));
    EXPECT_EQ(buildings->GetBuildingData(20001)->level(), 1);
    EXPECT_TRUE(tasks->IsTaskUnchain(100102));

    // The dock stands in the other farm scene.
    tasks->UnchainTask(101101);
    tasks->StartTask(101101);
    ASSERT_TRUE(RunUntilReal(
        [&] {
            const auto* scene = MScene::Current<MHomeScene>();
            return scene && scene->sceneRowData() && scene->sceneRowData()->key == 10002 &&
                   tasks->IsTaskDoing(101101) && archive->PreviousMainScene() == 10002;
        },
        20));
    EXPECT_EQ(archive->TodoTask(), nullptr);
    EXPECT_TRUE(buildings->GetBuildingData(20011)->inBuild());
}

}  // namespace
}  // namespace Lurix
