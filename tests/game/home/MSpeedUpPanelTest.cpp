// The speed-up panel on the shipped farm: what it shows and refreshes, the paid speed-up charged
// only when the building takes it (here and across farm scenes), the shop for too few coins, and
// the video's cut.
#include <gtest/gtest.h>

#include "game/base/EItem.h"
#include "game/base/MScene.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MSpeedUpItem.h"
#include "game/home/panels/MSpeedUpPanel.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/home/panels/SpeedUpView.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "game/monetisation/panels/MSalePanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/shell/panels/MDialogTools.h"
#include "tests/game/home/FarmPanelsFixture.h"

namespace Lurix {
namespace {

class MSpeedUpPanelTest : public FarmPanelsTest {
  protected:
    // The farmhouse's second step runs its 120 s construction.
    void BootWithConstruction() {
        BootFarm();
        ASSERT_TRUE(StartSecondFarmhouseStep());
        auto row = std::make_shared<Incentive_videoRowData>();
        row->key = MSpeedUpPanel::kVideoKey;
        row->group = {4};
        videos->rows[row->key] = row;
    }
    std::shared_ptr<MSpeedUpPanel> panel() { return ui()->GetPanel<MSpeedUpPanel>(); }
    bool OpenFor(int32_t buildingKey) {
        if (!MSpeedUpPanel::OpenFor(building(buildingKey))) return false;
        return RunUntil([this] { return panel()->isOpened(); });
    }
    // Moves the construction's end to that many seconds from now.
    static void EndIn(int32_t buildingKey, int64_t seconds) {
        building(buildingKey)->_waitClickFinishDTTick =
            engine::Clock::LocalNow().ticks() + seconds * engine::DateTime::TicksPerSecond;
    }
};

TEST_F(MSpeedUpPanelTest, RefusesABuildingThatNoDoingTaskDrives) {
    BootWithConstruction();
    // The barn has no construction running; nothing opens, here or through the manager.
    EXPECT_FALSE(MSpeedUpPanel::OpenFor(building(20002)));
    EXPECT_FALSE(MSpeedUpPanel::OpenFor(nullptr));
    ui()->OpenPanel<MSpeedUpPanel>(false, nullptr, VArgs{building(20002)});
    RunFrames(30);
    EXPECT_FALSE(panel()->isOpened());
    EXPECT_EQ(panel()->buildData(), nullptr);
}

TEST_F(MSpeedUpPanelTest, ShowsTheTaskItsTimeAndAPriceThatFollowsIt) {
    BootWithConstruction();
    AdvanceSeconds(20);
    ASSERT_TRUE(OpenFor(20001));
    SpeedUpView* v = panel()->view();
    ASSERT_NE(v, nullptr);
    MSpeedUpItem* item = panel()->item();
    ASSERT_NE(item, nullptr);
    EXPECT_EQ(item->taskKey(), 100102);
    EXPECT_EQ(item->itemView()->time_text->text(), "01m40s");
    // 100 s left: the next multiple of 50 above it.
    EXPECT_EQ(panel()->speedUpCost(), 150);
    EXPECT_EQ(v->coin_text->text(), "150");
    AdvanceSeconds(1);
    item->Step();
    EXPECT_EQ(item->itemView()->time_text->text(), "01m39s");
    EXPECT_EQ(panel()->speedUpCost(), 100);
    EXPECT_NEAR(item->itemView()->time_slider->value(), 21.0f / 120.0f, 1e-4);
    // At the end the price is the least and the panel goes.
    AdvanceSeconds(200);
    item->Step();
    EXPECT_EQ(panel()->speedUpCost(), 50);
    EXPECT_EQ(item->itemView()->time_text->text(), "00s");
    EXPECT_TRUE(RunUntilClosed(MSpeedUpPanel::StaticType()));
}

TEST_F(MSpeedUpPanelTest, OffersTheVideoOnlyWhileMoreThan1860SecondsRemain) {
    BootWithConstruction();
    ASSERT_TRUE(OpenFor(20001));
    const auto shown = [this] { return panel()->view()->incentive_video_rect->sceneObject()->activeSelf(); };
    struct Case {
        int64_t left;
        bool available;
        bool shown;
    };
    for (const Case c : {Case{3000, true, true}, Case{1861, true, true}, Case{1860, true, false},
                         Case{3000, false, false}}) {
        EndIn(20001, c.left);
        videos->available = c.available;
        panel()->CheckIncentiveVideo();
        EXPECT_EQ(shown(), c.shown) << c.left << " " << c.available;
    }
    // The video plays through the ad panel; its reward takes 1800 s off only when more remain.
    EndIn(20001, 3000);
    panel()->CheckIncentiveVideo();
    panel()->OnIncentiveVideoBtnClick();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MLoadAdPanel>());
    EndIn(20001, 1830);
    panel()->OnVideoReward();
    EXPECT_EQ(MSpeedUpPanel::RemainingSeconds(*building(20001)), 30);
    panel()->OnVideoReward();
    EXPECT_EQ(MSpeedUpPanel::RemainingSeconds(*building(20001)), 30);
}

TEST_F(MSpeedUpPanelTest, PaysWithExactlyThePriceAndChargesOnlyWhatTheBuildingTakes) {
    BootWithConstruction();
    AdvanceSeconds(20);
    archive()->ModifyItemNum(EItem::GOLD, 150, true);
    ASSERT_TRUE(OpenFor(20001));
    panel()->OnClickConfirmButton();
    ASSERT_TRUE(RunUntilClosed(MSpeedUpPanel::StaticType()));
    ASSERT_TRUE(RunUntil([] { return building(20001)->speedUp(); }));
    EXPECT_EQ(Coins(), 0);

    // A second speed-up of the same construction is refused, the panel stays and nothing is paid.
    archive()->ModifyItemNum(EItem::GOLD, 500, true);
    ASSERT_TRUE(OpenFor(20001));
    panel()->OnClickConfirmButton();
    RunFrames(30);
    EXPECT_TRUE(panel()->isOpened());
    EXPECT_EQ(Coins(), 500);

    // A building that cannot take it: nothing is charged.
    const auto record = building(20001);
    EXPECT_FALSE(MSpeedUpPanel::PaidSpeedUp(*record, 100));
    EXPECT_EQ(Coins(), 500);
}

TEST_F(MSpeedUpPanelTest, TooFewCoinsOffersTheSaleThenTheShopAndChargesNothing) {
    BootWithConstruction();
    archive()->ModifyItemNum(EItem::GOLD, 10, true);
    const int32_t passive = archive()->EntryShopPassive();
    ASSERT_TRUE(OpenFor(20001));
    // The shortage sale comes first; once it has shown today the shop stands in.
    panel()->OnClickConfirmButton();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MSalePanel>());
    EXPECT_FALSE(ui()->IsPanelWillOpened<MShopPanel>());
    EXPECT_EQ(archive()->EntryShopPassive(), passive);
    ui()->ClosePanel<MSalePanel>(true);
    RunFrames(2);
    // Without a sale to offer, the shop.
    LoadTable("Lurix.SaleSheetData", engine::Json::array());
    panel()->OnClickConfirmButton();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MShopPanel>());
    EXPECT_EQ(archive()->EntryShopPassive(), passive + 1);
    EXPECT_EQ(Coins(), 10);
    EXPECT_FALSE(building(20001)->speedUp());
}

TEST_F(MSpeedUpPanelTest, TheOtherFarmScenesBuildingIsChargedThereWhenItTakesTheSpeedUp) {
    BootFarm();
    // The dock stands in the other farm scene; its construction runs 120 s.
    tasks()->UnchainTask(101101);
    ASSERT_TRUE(StartTask(101101));
    ASSERT_TRUE(RunUntilReal(
        [] {
            const auto* scene = MScene::Current<MHomeScene>();
            return scene && scene->sceneRowData() && scene->sceneRowData()->key == 10002 &&
                   archive()->TodoTask() == nullptr && !MDialogTools::InLoading();
        },
        20));
    // Back to the first farm scene, the dock's construction still running.
    tasks()->LeaveForScene(10001);
    ASSERT_TRUE(RunUntilReal(
        [] {
            const auto* scene = MScene::Current<MHomeScene>();
            return scene && scene->sceneRowData() && scene->sceneRowData()->key == 10001 &&
                   !MDialogTools::InLoading();
        },
        20));
    ASSERT_TRUE(tasks()->IsTaskDoing(101101));
    archive()->ModifyItemNum(EItem::GOLD, 1000, true);
    ASSERT_TRUE(OpenFor(20011));
    const int32_t price = panel()->speedUpCost();
    panel()->OnClickConfirmButton();
    // The price waits in the to-do record until the other scene's building takes it.
    ASSERT_TRUE(RunUntilReal([] { return archive()->TodoTask() != nullptr; }, 10));
    EXPECT_EQ(archive()->TodoTask()->speedUpCost, price);
    EXPECT_EQ(archive()->TodoTask()->taskEvent, TaskEvent::Finish);
    EXPECT_EQ(Coins(), 1000);
    ASSERT_TRUE(RunUntilReal([] { return building(20011)->speedUp(); }, 20));
    EXPECT_EQ(Coins(), 1000 - price);
    EXPECT_EQ(archive()->TodoTask(), nullptr);

    // A replay the building refuses (its construction already sped up) charges nothing.
    archive()->setTodoTask(std::make_shared<TodoTaskInfo>(101101, TaskEvent::Finish));
    archive()->TodoTask()->speedUpCost = 300;
    MScene::Current<MHomeScene>()->ReplayTodoTask();
    EXPECT_EQ(Coins(), 1000 - price);
}

}  // namespace
}  // namespace Lurix
