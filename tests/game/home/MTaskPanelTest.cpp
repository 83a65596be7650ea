// The task panel on the shipped farm: which chains get a row, what a row shows for each status,
// its start, finish and complete controls, the completion that moves a row to the chain's next
// step or slides it out, the video row's payout, and the coming-soon row.
#include <gtest/gtest.h>

#include "engine/anim/Tweens.h"
#include "game/base/EItem.h"
#include "game/home/panels/MComingSoonItem.h"
#include "game/home/panels/MSpeedUpPanel.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/home/panels/MTaskVideoItem.h"
#include "game/home/panels/TaskItem.h"
#include "game/home/panels/TaskPanelView.h"
#include "game/home/panels/TaskProgressItem.h"
#include "game/home/panels/TaskTimeText.h"
#include "game/home/tables/TaskSheetData.h"
#include "game/levels/panels/MNotEnouchStarsPanel.h"
#include "game/monetisation/panels/MLoadAdPanel.h"
#include "tests/game/home/FarmPanelsFixture.h"

namespace Lurix {
namespace {

class MTaskPanelTest : public FarmPanelsTest {
  protected:
    std::shared_ptr<MTaskPanel> panel() { return ui()->GetPanel<MTaskPanel>(); }
    bool OpenPanel() {
        ui()->OpenPanel<MTaskPanel>();
        return RunUntil([this] { return panel()->isOpened(); });
    }
    TaskItem* Row(int32_t key) {
        for (const auto& item : panel()->taskItems()) {
            if (item->taskKey() == key) return item.get();
        }
        return nullptr;
    }
    static bool Shown(const engine::Handle<engine::Button>& b) { return b && b->sceneObject()->activeSelf(); }
    // The farm at level 30 with the task video row paying 1,500 coins.
    void BootWithVideoRow() {
        BootFarm(30);
        auto row = std::make_shared<Incentive_videoRowData>();
        row->key = MTaskPanel::kVideoKey;
        row->information = {101812};
        row->award = {BaseIntList{{10001, 1500}}};
        row->group = {3};
        row->appear = {BaseIntList{{20, 0}}};
        videos->rows[row->key] = row;
    }
    void CloseAndWait() {
        ui()->ClosePanel<MTaskPanel>(true);
        RunFrames(2);
    }
};

TEST(TaskTimeTextTest, TotalsCountDownsAndTheHarvestClock) {
    struct Case {
        int32_t seconds;
        const char* total;
        const char* countDown;
        const char* clock;
    };
    for (const Case c : {Case{300, "5m0s", "05m00s", "05:00"}, Case{309, "5m9s", "05m09s", "05:09"},
                         Case{9, "9s", "09s", "00:09"}, Case{59, "59s", "59s", "00:59"},
                         Case{7500, "125m0s", "125m00s", "125:00"}, Case{3600, "60m0s", "60m00s", "60:00"}}) {
        EXPECT_EQ(TaskTimeText::Total(c.seconds), c.total);
        EXPECT_EQ(TaskTimeText::CountDown(c.seconds), c.countDown);
        EXPECT_EQ(TaskTimeText::Clock(c.seconds), c.clock);
    }
}

TEST_F(MTaskPanelTest, OpensInPlaceOfTheHomePanelWithTheCountersAndAWaitingRowAtRest) {
    BootFarm();
    archive()->ModifyItemNum(EItem::GOLD, 12345, true);
    ASSERT_TRUE(OpenPanel());
    TaskPanelView* v = panel()->view();
    EXPECT_EQ(v->coin_text->text(), "12,345");
    EXPECT_EQ(v->star_number_text->text(), "100");
    EXPECT_TRUE(RunUntil([] { return home()->isClosed(); }));
    ASSERT_EQ(panel()->taskItems().size(), 1u);
    TaskItem* row = Row(100101);
    ASSERT_NE(row, nullptr);
    // Chain 1001 has three steps: marks and the start button with the star price.
    EXPECT_EQ(row->currentStatus(), TaskItemStatus::HaveNotStart);
    EXPECT_EQ(row->progressItems().size(), 3u);
    EXPECT_TRUE(Shown(row->itemView()->start_button));
    EXPECT_EQ(row->itemView()->start_cost_text->text(), TaskTimeText::English("1"));
    EXPECT_EQ(row->itemView()->msg_text->text(), "Build the farmhouse");
    EXPECT_TRUE(RunUntil([this] { return panel()->hasSentConstantEvent(); }, 5));
    EXPECT_EQ(panel()->videoItem(), nullptr);
    EXPECT_FALSE(v->sidequests_text->sceneObject()->activeSelf());
    // Closing gives the screen back to the home panel.
    panel()->OnClickCloseButton();
    EXPECT_TRUE(RunUntil([] { return home()->isOpened(); }, 120));
}

TEST_F(MTaskPanelTest, StartClosesThePanelAndStartsTheTaskOrAsksForStars) {
    BootFarm();
    archive()->ModifyItemNum(EItem::STAR, -archive()->GetItemNum(EItem::STAR), false);
    ASSERT_TRUE(OpenPanel());
    ASSERT_NE(Row(100101), nullptr);
    Row(100101)->OnClickStartButton();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MNotEnouchStarsPanel>());
    EXPECT_TRUE(panel()->isOpened());
    ui()->ClosePanel<MNotEnouchStarsPanel>(true);
    archive()->ModifyItemNum(EItem::STAR, 1, false);
    Row(100101)->OnClickStartButton();
    EXPECT_TRUE(RunUntilClosed(MTaskPanel::StaticType()));
    EXPECT_TRUE(RunUntilReal([] { return tasks()->IsTaskDoing(100101); }, 5));
    EXPECT_EQ(archive()->GetItemNum(EItem::STAR), 0);
}

TEST_F(MTaskPanelTest, ATimedRowCountsDownOffersTheSpeedUpAndTurnsCompletable) {
    BootFarm();
    ASSERT_TRUE(StartSecondFarmhouseStep());
    AdvanceSeconds(21);
    ASSERT_TRUE(OpenPanel());
    TaskItem* row = Row(100102);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->currentStatus(), TaskItemStatus::Doing);
    EXPECT_EQ(row->itemView()->time_text->text(), "01m39s");
    EXPECT_TRUE(Shown(row->itemView()->finish_button));
    EXPECT_EQ(row->speedUpCost(), 100);
    // The first step's completion was presented without a row of its own; its mark is ticked.
    EXPECT_TRUE(row->progressItems()[0]->checked());
    EXPECT_FALSE(row->progressItems()[1]->checked());
    // A doing row never rests: the panel does not announce rest.
    RunFrames(60);
    EXPECT_FALSE(panel()->hasSentConstantEvent());
    row->OnClickFinishButton();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MSpeedUpPanel>());
    ui()->ClosePanel<MSpeedUpPanel>(true);
    AdvanceSeconds(50);
    row->Step();
    EXPECT_EQ(row->itemView()->time_text->text(), "49s");
    EXPECT_EQ(row->speedUpCost(), 50);
    AdvanceSeconds(60);
    row->Step();
    EXPECT_EQ(row->currentStatus(), TaskItemStatus::Complete);
    EXPECT_TRUE(Shown(row->itemView()->complete_button));
    EXPECT_FALSE(Shown(row->itemView()->finish_button));
    row->OnClickCompleteButton();
    EXPECT_TRUE(RunUntilClosed(MTaskPanel::StaticType()));
    EXPECT_TRUE(RunUntilReal([] { return tasks()->IsTaskFinish(100102); }, 5));
}

TEST_F(MTaskPanelTest, AFinishedStepCompletesInPlaceAndTheLastStepSlidesOutAndFreesTheNextChain) {
    BootFarm();
    ASSERT_TRUE(StartSecondFarmhouseStep());
    AdvanceSeconds(200);
    ASSERT_TRUE(FinishTask(100102));
    // Step 2 finished while the panel was closed; step 3 lists no pre-task, so only it shows.
    ASSERT_TRUE(OpenPanel());
    ASSERT_NE(Row(100103), nullptr);
    EXPECT_EQ(Row(100102), nullptr);
    EXPECT_TRUE(tasks()->GetTaskData(100102)->uiFinishedDraw());
    // Chain 1002 waits behind step 100102, whose completion was never shown: it is held back.
    EXPECT_EQ(panel()->taskItems().size(), 1u);
    CloseAndWait();

    // Step 3 runs and finishes: the chain's last step shows completed, then slides out, and the
    // chains it frees slide in.
    ASSERT_TRUE(StartTask(100103));
    AdvanceSeconds(700);
    ASSERT_TRUE(FinishTask(100103));
    ASSERT_TRUE(OpenPanel());
    TaskItem* last = Row(100103);
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->currentStatus(), TaskItemStatus::Over);
    EXPECT_TRUE(last->itemView()->complete_image->sceneObject()->activeSelf());
    EXPECT_TRUE(RunUntilReal([this] { return Row(100103) == nullptr; }, 5));
    EXPECT_TRUE(tasks()->GetTaskData(100103)->uiFinishedDraw());
    // 100401 waited on 100103; it slides in and comes to rest.
    ASSERT_TRUE(RunUntilReal([this] { return Row(100401) != nullptr && Row(100401)->isConstant; }, 5));
    EXPECT_TRUE(RunUntil([this] { return panel()->hasSentConstantEvent(); }, 5));
}

TEST_F(MTaskPanelTest, AStepListedAsTheNextStepsPreTaskCompletesAndTurnsIntoItInPlace) {
    BootFarm();
    ASSERT_TRUE(StartSecondFarmhouseStep());
    AdvanceSeconds(200);
    ASSERT_TRUE(FinishTask(100102));
    ASSERT_TRUE(StartTask(100201));
    ASSERT_TRUE(FinishTask(100201));
    // Chain 1002's first step finished unseen; 100202 waits. Shown: 100201 completed.
    ASSERT_TRUE(OpenPanel());
    TaskItem* row = Row(100202) ? Row(100202) : Row(100201);
    ASSERT_NE(row, nullptr);
    if (row->taskKey() == 100201) {
        EXPECT_EQ(row->currentStatus(), TaskItemStatus::Over);
        ASSERT_TRUE(RunUntilReal([row] { return row->taskKey() == 100202 && row->isConstant; }, 5));
    }
    EXPECT_EQ(row->currentStatus(), TaskItemStatus::HaveNotStart);
    EXPECT_TRUE(row->progressItems()[0]->checked());
}

TEST_F(MTaskPanelTest, TheVideoRowPaysItsCoinsAndHoldsEveryButtonMeanwhile) {
    BootWithVideoRow();
    ASSERT_TRUE(OpenPanel());
    MTaskVideoItem* video = panel()->videoItem();
    ASSERT_NE(video, nullptr);
    EXPECT_TRUE(panel()->view()->sidequests_text->sceneObject()->activeSelf());
    EXPECT_TRUE(video->itemView()->confirm_button->sceneObject()->activeSelf());
    video->OnConfirmBtnClick();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MLoadAdPanel>());
    ui()->ClosePanel<MLoadAdPanel>(true);
    const int32_t before = Coins();
    const int32_t stars = archive()->GetItemNum(EItem::STAR);
    video->WatchAdsCallback();
    EXPECT_TRUE(panel()->isInVideoCallback);
    // Presses are ignored while it pays out.
    Row(100101)->OnClickStartButton();
    panel()->OnClickCloseButton();
    RunFrames(5);
    EXPECT_TRUE(panel()->isOpened());
    EXPECT_EQ(archive()->GetItemNum(EItem::STAR), stars);
    EXPECT_TRUE(RunUntilReal([&] { return Coins() == before + 1500; }, 5));
    EXPECT_TRUE(RunUntilReal([&] { return !panel()->isInVideoCallback && !video->isInAnim(); }, 5));
    // Offline: the wait image stands in for the button.
    videos->available = false;
    RunFrames(31);
    EXPECT_FALSE(video->itemView()->confirm_button->sceneObject()->activeSelf());
    EXPECT_TRUE(video->itemView()->wait_image->sceneObject()->activeSelf());
}

TEST_F(MTaskPanelTest, ClosingThePanelDuringTheCoinFillKeepsTheVideosCoins) {
    BootWithVideoRow();
    ASSERT_TRUE(OpenPanel());
    MTaskVideoItem* video = panel()->videoItem();
    ASSERT_NE(video, nullptr);
    video->OnConfirmBtnClick();
    ui()->ClosePanel<MLoadAdPanel>(true);
    const int32_t before = Coins();
    video->WatchAdsCallback();
    // Granted at the reward, before the fill has started.
    EXPECT_EQ(Coins(), before + 1500);
    RunFrames(20);
    CloseAndWait();
    RunUntilReal([] { return false; }, 3);
    EXPECT_EQ(Coins(), before + 1500);
}

TEST(MTaskVideoItemTest, TheSecondAwardComesPastTheFirstWeight) {
    Incentive_videoRowData row;
    row.award = {BaseIntList{{10001, 100}}, BaseIntList{{10001, 900}}};
    row.proportion = {3, 1};
    EXPECT_EQ(MTaskVideoItem::ChooseAward(row, 1)[1], 100);
    EXPECT_EQ(MTaskVideoItem::ChooseAward(row, 3)[1], 100);
    EXPECT_EQ(MTaskVideoItem::ChooseAward(row, 4)[1], 900);
    row.award.resize(1);
    EXPECT_EQ(MTaskVideoItem::ChooseAward(row, 4)[1], 100);
}

TEST_F(MTaskPanelTest, EveryTaskFinishedAndPresentedLeavesTheComingSoonRow) {
    BootFarm();
    // Every task of the table finished and presented, as an old save would have it.
    for (const auto& row : V::SheetData<TaskSheetData>()->rows()) tasks()->UnchainTask(row->key);
    for (const auto& row : V::SheetData<TaskSheetData>()->rows()) {
        if (const auto record = tasks()->GetTaskData(row->key)) record->FixFinish();
    }
    RunFrames(5);
    ASSERT_TRUE(OpenPanel());
    EXPECT_TRUE(panel()->taskItems().empty());
    EXPECT_NE(panel()->comingSoonItem(), nullptr);
}

}  // namespace
}  // namespace Lurix
