// Entering a farm scene on the shipped content: what the loader makes inside the loading screen,
// a construction found again where the device clock left it, the scene-change arrow and its
// switch, and a construction without a timer finished by a tap on its building.
#include <gtest/gtest.h>

#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "framework/core/V.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MScene.h"
#include "game/base/MUIModule.h"
#include "game/base/records/HomeRecords.h"
#include "game/base/tables/SceneSheetData.h"
#include "game/home/MBuilding.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MHomeLoader.h"
#include "game/home/MHomeScene.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/MSceneChangeItem.h"
#include "game/home/panels/MSceneTipsPanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class MHomeSceneEntryTest : public GameTest {
  protected:
    void TearDown() override {
        engine::Clock::SetOffset(0);
        GameTest::TearDown();
    }

    // The current farm scene once its areas are built; null when it is another.
    static MHomeScene* Farm(int32_t key) {
        MHomeScene* scene = MScene::Current<MHomeScene>();
        const bool ready = scene && scene->sceneRowData() && scene->sceneRowData()->key == key &&
                           scene->GetArea(key == 10001 ? 101 : 201) != nullptr;
        return ready ? scene : nullptr;
    }

    MHomeScene* SwitchTo(int32_t key) {
        const auto row = V::SheetData<SceneSheetData>()->GetRowData(key);
        auto loader = std::make_shared<MHomeLoader>(row.get());
        V::Loading2Scene(loader, std::make_shared<MHomeScene>(loader, row.get()), nullptr);
        // The old scene is left first: wait for the new one.
        EXPECT_TRUE(RunUntilReal([&] { return MScene::Current<MHomeScene>() == nullptr; }, 10));
        EXPECT_TRUE(RunUntilReal([&] { return Farm(key) != nullptr; }, 20));
        return Farm(key);
    }

    static void MoveClock(int64_t seconds) {
        engine::Clock::SetOffset(engine::Clock::offset() + seconds * engine::DateTime::TicksPerSecond);
    }

    static std::shared_ptr<MSceneTipsPanel> Tips() { return V::UIModule()->GetPanel<MSceneTipsPanel>(); }
};

TEST_F(MHomeSceneEntryTest, TheLoaderMakesTheScenesTemplatesCoinsAndAtlasAhead) {
    BootGame();
    ASSERT_TRUE(RunUntilHome());
    const auto buildings = V::Module<MBuildingModule>();
    buildings->UnchainBuilding(20011);  // the dock, in the other farm scene
    const auto row = V::SheetData<SceneSheetData>()->GetRowData(10001);
    const auto loader = std::make_shared<MHomeLoader>(row.get());
    loader->PostLoad();

    const auto templates = V::templatePool();
    const std::string farmhouse = MBuilding::PrefabPath(*buildings->GetBuildingData(20001)->row());
    const std::string dock = MBuilding::PrefabPath(*buildings->GetBuildingData(20011)->row());
    const auto components = V::Pool<VComponentPool>();
    const std::string coin = MUIModule::GetUIAssetShortPath("effect_fly_coin", EUIAsset::Component);
    const auto atlases = V::Pool<VSpriteAtlasPool>();
    const std::string atlas = MHomeScene::AtlasPath(row->path);
    ASSERT_TRUE(RunUntil(
        [&] { return templates->idleCount(farmhouse) >= 1 && components->idleCount(coin) >= 50; }, 300));
    EXPECT_EQ(templates->idleCount(dock), 0);
    EXPECT_TRUE(atlases->IsAssetExists(atlas));
    // Preloaded without a use of its own: the scene's one use stays the only one.
    EXPECT_EQ(atlases->GetAssetUseCount(atlas), 1);
}

TEST_F(MHomeSceneEntryTest, AConstructionIsFoundAgainWhereTheDeviceClockLeftIt) {
    BootGame();
    ASSERT_TRUE(RunUntilHome());
    const auto record = V::Module<MBuildingModule>()->GetBuildingData(20001);
    record->RequestBuild(100101, 300, 0);
    record->Build();

    // 200 of 300 s gone while away: at once at the waiting pose, a speed-up possible.
    MoveClock(200);
    MHomeScene* scene = SwitchTo(10001);
    ASSERT_NE(scene, nullptr);
    auto farmhouse = scene->GetBuilding(20001);
    ASSERT_TRUE(RunUntil([&] { return farmhouse->ctrl() != nullptr; }, 120));
    EXPECT_EQ(farmhouse->ctrl()->flow(), EEvolutionFlow::Waiting);

    // Past its time: it stands at the finish-ready pose and waits for the click.
    MoveClock(200);
    scene = SwitchTo(10001);
    ASSERT_NE(scene, nullptr);
    farmhouse = scene->GetBuilding(20001);
    ASSERT_TRUE(RunUntil([&] { return farmhouse->ctrl() != nullptr; }, 120));
    RunFrames(30);
    EXPECT_EQ(farmhouse->ctrl()->flow(), EEvolutionFlow::Click);
    EXPECT_EQ(record->level(), 0);
    farmhouse->ManualFinish();
    ASSERT_TRUE(RunUntil([&] { return record->level() == 1; }, 300));
}

TEST_F(MHomeSceneEntryTest, TheArrowComesWithItsTaskAndTakesThePlayerToTheOtherFarm) {
    BootGame();
    ASSERT_TRUE(RunUntilHome());
    ASSERT_TRUE(RunUntil([&] { return Farm(10001) != nullptr; }, 300));
    EXPECT_EQ(Tips()->GetSceneTips(10002), nullptr);
    V::Module<MTaskModule>()->onTaskFinish(std::make_shared<MTaskDynamicData>(102502));
    const auto arrow = Tips()->GetSceneTips(10002);
    ASSERT_NE(arrow, nullptr);

    const auto archive = V::ArchiveModule<MArchiveModule>();
    arrow->OnIconButtonClick();
    EXPECT_EQ(archive->PreviousMainScene(), 10001);  // remembered only once the load completes
    ASSERT_TRUE(
        RunUntilReal([&] { return Farm(10002) != nullptr && archive->PreviousMainScene() == 10002; }, 20));
    // Leaving 10001 took its arrow away; 10002 always points back.
    EXPECT_EQ(Tips()->GetSceneTips(10002), nullptr);
    const auto back = Tips()->GetSceneTips(10001);
    ASSERT_NE(back, nullptr);
    back->OnIconButtonClick();
    ASSERT_TRUE(
        RunUntilReal([&] { return Farm(10001) != nullptr && archive->PreviousMainScene() == 10001; }, 20));
    EXPECT_EQ(Tips()->GetSceneTips(10001), nullptr);
}

TEST_F(MHomeSceneEntryTest, ATapOnItsBuildingFinishesAConstructionWithoutATimer) {
    BootGame();
    ASSERT_TRUE(RunUntilHome());
    // Past the launch screen, onto the farm.
    const auto first = V::Panel<MFirstLoadingPanel>();
    ASSERT_TRUE(RunUntil([&] { return first->hasShowButtons(); }, 300));
    first->view()->button_play->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return first->isDestroyed(); }, 120));
    MHomeScene* scene = nullptr;
    ASSERT_TRUE(RunUntil([&] { return (scene = Farm(10001)) != nullptr; }, 300));
    const auto tasks = V::Module<MTaskModule>();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    archive->ModifyItemNum(EItem::STAR, 5, false);
    // The barn's first step has no timer; its template shows it level by level.
    tasks->UnchainTask(100201);
    const auto barn = scene->GetBuilding(20002);
    ASSERT_TRUE(RunUntil([&] { return barn->buildCtrl() != nullptr; }, 300));
    tasks->StartTask(100201);
    ASSERT_TRUE(RunUntilReal([&] { return tasks->IsTaskDoing(100201); }, 5));
    RunFrames(60 * 3);
    EXPECT_EQ(barn->buildCtrl()->currentBuildFlow(), MBuildCtrl::EBuildFlow::WaitClick);
    EXPECT_FALSE(tasks->IsTaskFinish(100201));

    // A tap beside it does nothing; one on it finishes the task.
    engine::Camera* eye = scene->camera();
    ASSERT_NE(eye, nullptr);
    const engine::Vector3 at =
        eye->WorldToScreenPoint(barn->sceneobject()->transform()->position() + engine::Vector3(0, 0.8f, 0));
    EXPECT_FALSE(scene->TapBuilding({at.x + 400, at.y + 400}));
    engine::Input::QueueClick({at.x, at.y});
    ASSERT_TRUE(RunUntil([&] { return tasks->IsTaskFinish(100201); }, 300));
    EXPECT_EQ(V::Module<MBuildingModule>()->GetBuildingData(20002)->level(), 1);
    EXPECT_TRUE(tasks->IsTaskUnchain(100202));
}

}  // namespace
}  // namespace Lurix
