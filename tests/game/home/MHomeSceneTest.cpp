// The farm scene on the shipped content: its areas, buildings and tips once the tips panel is open,
// building from a tip, the pooled template of a building already gone, the arrow, and the drag.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "engine/core/Subscription.h"
#include "engine/object/Objects.h"
#include "engine/ui/Button.h"
#include "framework/core/V.h"
#include "framework/resources/VPools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/EItem.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MScene.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/home/MArea.h"
#include "game/home/MBuilding.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MCropModule.h"
#include "game/home/MHomeScene.h"
#include "game/home/MTaskModule.h"
#include "game/home/panels/MBuildingTipsComponent.h"
#include "game/home/panels/MGatherCoinComponent.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/panels/MSceneChangeItem.h"
#include "game/home/panels/MSceneTipsPanel.h"
#include "game/home/panels/SceneTipComponentView.h"
#include "tests/game/shell/GameFixture.h"

namespace Lurix {
namespace {

class MHomeSceneTest : public GameTest {
  protected:
    MHomeScene* Farm() {
        BootGame();
        MHomeScene* scene = MScene::Current<MHomeScene>();
        EXPECT_NE(scene, nullptr);
        EXPECT_TRUE(RunUntil([&] { return scene->GetArea(101) != nullptr; }, 300));
        return scene;
    }
    std::shared_ptr<MSceneTipsPanel> Tips() { return V::UIModule()->GetPanel<MSceneTipsPanel>(); }
};

TEST_F(MHomeSceneTest, TheAreasOfTheSceneAreBuiltWithTheirBuildings) {
    MHomeScene* scene = Farm();
    ASSERT_NE(scene->GetArea(102), nullptr);
    EXPECT_EQ(scene->GetArea(201), nullptr);  // the other farm scene's
    const auto farmhouse = scene->GetBuilding(20001);
    ASSERT_NE(farmhouse, nullptr);
    // Its task asked for it at launch: the template stands in place of the plot's sign.
    ASSERT_TRUE(RunUntil([&] { return farmhouse->ctrl() != nullptr; }, 120));
    EXPECT_FALSE(farmhouse->sceneobject()->FindChild("placeholder")->activeSelf());
    EXPECT_EQ(farmhouse->ctrl()->flow(), EEvolutionFlow::Ready);
    // A locked building keeps the scene's sign.
    const auto barn = scene->GetBuilding(20002);
    ASSERT_NE(barn, nullptr);
    EXPECT_EQ(barn->prefabInstance(), nullptr);
    EXPECT_TRUE(barn->sceneobject()->FindChild("placeholder")->activeSelf());
    EXPECT_EQ(scene->GetBuilding(20011), nullptr);
    EXPECT_EQ(scene->FocusOnBuilding(20011, false), nullptr);
    EXPECT_NE(scene->FocusOnBuilding(20001, false), nullptr);
    // No arrow to the other farm before task 102502.
    EXPECT_EQ(Tips()->GetSceneTips(10002), nullptr);
}

TEST_F(MHomeSceneTest, ATipBuildsForItsStarsAndTheBuildingRisesALevel) {
    MHomeScene* scene = Farm();
    const auto farmhouse = scene->GetBuilding(20001);
    ASSERT_TRUE(RunUntil([&] { return farmhouse->ctrl() != nullptr; }, 120));
    const auto tip = Tips()->GetBuildingTips(farmhouse.get());
    ASSERT_NE(tip, nullptr);
    SceneTipComponentView* view = tip->tipView();
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->start_node_button->sceneObject()->activeSelf());
    EXPECT_EQ(view->start_cost_star_text->text(), "1");

    const auto archive = V::ArchiveModule<MArchiveModule>();
    archive->ModifyItemNum(EItem::STAR, 1 - archive->GetItemNum(EItem::STAR), false);  // exactly the cost
    tip->OnClickBuild();
    const auto record = V::Module<MBuildingModule>()->GetBuildingData(20001);
    // The construction of 0 s runs through without a click and finishes the record.
    ASSERT_TRUE(RunUntil([&] { return record->level() == 1; }, 600));
    RunFrames(1);  // the timeline rests at the new level's look the frame after
    EXPECT_EQ(archive->GetItemNum(EItem::STAR), 0);
    EXPECT_EQ(farmhouse->ctrl()->level(), 1);
    EXPECT_FALSE(view->doing_node_button->sceneObject()->activeSelf());
    EXPECT_FALSE(view->complete_node_button->sceneObject()->activeSelf());
}

TEST_F(MHomeSceneTest, ATemplateDeliveredAfterItsBuildingWentIsGivenBackUntouched) {
    MHomeScene* scene = Farm();
    const auto farmhouse = scene->GetBuilding(20001);
    ASSERT_TRUE(RunUntil([&] { return farmhouse->ctrl() != nullptr; }, 120));
    const auto pool = V::templatePool();
    const std::string path = MBuilding::PrefabPath(*farmhouse->rowData());
    engine::SceneObject* late = pool->GetInstance(path);
    ASSERT_NE(late, nullptr);
    const int32_t using_ = pool->usingCount(path);
    farmhouse->DoDestroy();
    farmhouse->AttachInstance(late);
    EXPECT_EQ(pool->usingCount(path), using_ - 2);  // its own and the late one, both back
    EXPECT_EQ(late->transform()->parent(), pool->instanceRoot()->transform());
}

TEST_F(MHomeSceneTest, HarvestCoinsFlyOnePerFrameIntoTheCounter) {
    MHomeScene* scene = Farm();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    const auto crops = V::Module<MCropModule>();
    archive->cropData.opened = true;
    crops->UnchainCrop(30001);
    crops->UnchainCrop(30002);
    ASSERT_NE(scene->GetCrop(30001), nullptr);
    ASSERT_NE(scene->GetCrop(30002), nullptr);
    const auto home = V::UIModule()->GetPanel<MHomePanel>();
    ASSERT_TRUE(RunUntil([&] { return home->isOpened(); }, 600));
    const auto pool = V::Pool<VComponentPool>();
    const std::string coin =
        MUIModule::GetUIAssetShortPath(MGatherCoinComponent::kTemplateName, EUIAsset::Component);
    const int32_t before = pool->usingCount(coin);

    crops->onGatherAble(false);  // a harvest
    RunFrames(1);
    EXPECT_EQ(pool->usingCount(coin), before + 1);
    RunFrames(1);
    EXPECT_EQ(pool->usingCount(coin), before + 2);
    // 0.3 s at the crop and 1.3 s of flight, then back to the pool.
    RunFrames(60 * 2);
    EXPECT_EQ(pool->usingCount(coin), before);
}

// A building's timeline that can be sped up tells its area, which tells the farm scene; the
// scene's event is the one the tutorial hears.
TEST_F(MHomeSceneTest, ASpeedUpNoticeTravelsFromTheBuildingThroughItsAreaToTheScene) {
    MHomeScene* scene = Farm();
    const auto farmhouse = scene->GetBuilding(20001);
    ASSERT_TRUE(RunUntil([&] { return farmhouse->ctrl() != nullptr; }, 120));
    const auto area = scene->GetArea(farmhouse->rowData()->area);
    ASSERT_NE(area, nullptr);
    std::vector<std::pair<MArea*, MBuilding*>> heard;
    engine::ScopedHandler<MArea*, MBuilding*> listen(
        scene->onBuildingSpeedUpAble, [&](MArea* a, MBuilding* b) { heard.emplace_back(a, b); });

    farmhouse->ctrl()->onEvolutionSpeedUpAble(farmhouse->ctrl());
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0].first, area.get());
    EXPECT_EQ(heard[0].second, farmhouse.get());
}

// An arrow's copy is parked in the pool when the arrow goes and handed to the next one: the
// copy's button carries the new arrow's click handler only, never the one before.
TEST_F(MHomeSceneTest, AnArrowOnAReusedCopyHasOneClickHandler) {
    Farm();
    const auto tips = Tips();
    ASSERT_NE(tips, nullptr);
    const auto button = [](const std::shared_ptr<MSceneChangeItem>& item) {
        engine::SceneObject* icon = item->sceneobject()->FindChild("icon_rect/icon_button");
        return icon != nullptr ? icon->GetComponent<engine::Button>() : nullptr;
    };
    const engine::Vector3 zero{0, 0, 0};
    auto first = std::make_shared<MSceneChangeItem>(tips->sceneobject(), 10002, zero, zero, zero, "");
    engine::Button* copy = button(first);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->onClick.count(), 1u);
    first->DoDestroy();
    EXPECT_EQ(copy->onClick.count(), 0u);

    auto second = std::make_shared<MSceneChangeItem>(tips->sceneobject(), 10002, zero, zero, zero, "");
    ASSERT_EQ(button(second), copy) << "the pool hands the parked copy on";
    EXPECT_EQ(copy->onClick.count(), 1u);
    second->DoDestroy();
}

TEST_F(MHomeSceneTest, TheTipShowsThePriceTheSpeedUpCharges) {
    for (const int32_t seconds : {0, 1, 50, 99, 100, 101}) {
        EXPECT_EQ(MBuildingTipsComponent::CoinPrice(seconds), MTools::TimeToCoin(seconds)) << seconds;
    }
    EXPECT_EQ(MBuildingTipsComponent::CoinPrice(100), 150);
}

TEST_F(MHomeSceneTest, ADragMovesTheGroundWithTheFinger) {
    const engine::Vector3 forward(0, -0.6f, 0.8f);
    // The finger to the right: the body goes to the camera's left.
    const engine::Vector3 right = MHomeScene::DragStep({-10, 0, 0}, true, forward, 1.0f / 60, 3);
    EXPECT_LT(right.x, 0);
    EXPECT_NEAR(right.z, 0, 1e-4f);
    // The finger down the screen: the body goes forward, away from the camera.
    EXPECT_GT(MHomeScene::DragStep({0, 10, 0}, false, forward, 1.0f / 60, 3).z, 0);
    // A long step moves as far as one of 30 pixels.
    EXPECT_FLOAT_EQ(MHomeScene::DragStep({0, 100, 0}, false, forward, 1, 3).magnitude(),
                    MHomeScene::DragStep({0, 30, 0}, false, forward, 1, 3).magnitude());
}

TEST_F(MHomeSceneTest, TheAtlasOfAFarmSceneSitsBesideItsScene) {
    EXPECT_EQ(MHomeScene::AtlasPath("zuvu_common/assets/vbundles/scenes/farm_area_1.scene"),
              "zuvu_common/assets/vbundles/spriteatlas/farm_area_1.spriteatlas");
    EXPECT_EQ(MHomeScene::AtlasPath("no_bundles_here.scene"), "");
}

}  // namespace
}  // namespace Lurix
