// The level rewards: the group the launch derives from the current level, the box key cycle over
// the Level_reward rows, and three keys opening three boxes before the panel closes itself.
#include <gtest/gtest.h>

#include <memory>

#include "framework/core/V.h"
#include "game/base/EItem.h"
#include "game/rewards/MLevelRewardModule.h"
#include "game/rewards/panels/LevelRewardViews.h"
#include "game/rewards/panels/MLevelRewardItem.h"
#include "game/rewards/panels/MLevelRewardPanel.h"
#include "tests/game/home/HomeFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using engine::Json;

// Runs the level reward module against two small tables, so the expected groups and rewards can be
// worked out from the rows loaded here. SetUp boots the home screen and fetches the module before
// it loads the tables, so the tests call initStatusList themselves to derive the state from these
// rows. The archive is both input and output: a test writes the saved level, group or box key
// there, calls the module or clicks in its panel, and reads the result back.
class MLevelRewardModuleTest : public HomeTest {
  protected:
    void SetUp() override {
        HomeTest::SetUp();
        BootHome(2);
        module = V::Module<MLevelRewardModule>();
        ASSERT_TRUE(module);
        // Groups ending on the main levels 5, 12 and 20 (main level keys are their places).
        LoadTable("Lurix.Level_reward_groupSheetData",
                  Json::array({{{"key", 10001}, {"group", 1}, {"lastLevelKey", 5}, {"levelNum", 5}},
                               {{"key", 10002}, {"group", 2}, {"lastLevelKey", 12}, {"levelNum", 7}},
                               {{"key", 10003}, {"group", 3}, {"lastLevelKey", 20}, {"levelNum", 8}}}));
        LoadTable("Lurix.Level_rewardSheetData",
                  Json::array({{{"key", 10001}, {"itemID", 10001}, {"awardNum", 100}},
                               {{"key", 10002}, {"itemID", 10003}, {"awardNum", 2}},
                               {{"key", 10003}, {"itemID", 10004}, {"awardNum", 1}}}));
    }
    std::shared_ptr<MLevelRewardModule> module;
};

TEST_F(MLevelRewardModuleTest, TheLaunchDerivesTheGroupFromTheCurrentLevel) {
    struct Case {
        int32_t level, saved, group;
    };
    // Up to level 5 the saved group stays: level 1 keeps 3 and level 5 keeps 2. Levels 6 and 12
    // give group 2, levels 13 and 20 group 3, as each group includes its last level. Level 21 lies
    // past the last group and starts again at 1.
    for (const Case c : {Case{1, 3, 3}, Case{5, 2, 2}, Case{6, 1, 2}, Case{12, 1, 2}, Case{13, 1, 3},
                         Case{20, 1, 3}, Case{21, 2, 1}}) {
        archive()->setNextLevel(c.level);
        archive()->setLevelRewardCurGroup(c.saved);
        module->initStatusList();
        EXPECT_EQ(archive()->levelRewardCurGroup(), c.group) << "level " << c.level;
    }
}

TEST_F(MLevelRewardModuleTest, TheBoxKeysCycleOverTheTableAndAStaleKeyStartsAgain) {
    module->initStatusList();
    EXPECT_EQ(module->max_key, 10003);
    archive()->setLevelRewardOpenBoxKey(10002);
    // This is more than a getter: it hands out the saved key and moves the saved one on to the
    // next row, wrapping after max_key. Three calls from 10002 give 10002, 10003 and 10001 and
    // leave 10002 saved.
    EXPECT_EQ(module->GetLevelRewardKey(), 10002);
    EXPECT_EQ(module->GetLevelRewardKey(), 10003);
    EXPECT_EQ(module->GetLevelRewardKey(), 10001);
    EXPECT_EQ(archive()->levelRewardOpenBoxKey(), 10002);
    // The table shrank under an update: the saved key names no row.
    archive()->setLevelRewardOpenBoxKey(10009);
    // The capture must exist before initStatusList runs, as the warning about the stale key is
    // logged inside that call.
    testing_support::LogCapture log;
    module->initStatusList();
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "10009"));
    EXPECT_EQ(archive()->levelRewardOpenBoxKey(), 10001);
}

TEST_F(MLevelRewardModuleTest, ThreeKeysOpenThreeBoxesAndThePanelClosesItself) {
    module->initStatusList();
    archive()->setLevelRewardOpenBoxKey(10001);
    archive()->setIsGetLevelReward(true);
    archive()->ModifyItemNum(EItem::LEVEL_REWARD_KEY, 3, true);
    // The amounts are noted before the panel opens, since the checks below compare gains and not
    // totals.
    const int32_t coins = archive()->GetItemNum(EItem::GOLD);
    const int32_t wilds = archive()->GetItemNum(EItem::WILD_POKER);
    const int32_t fives = archive()->GetItemNum(EItem::ADD_FIVE_POKER);
    ASSERT_TRUE(OpenAndWait(MLevelRewardPanel::StaticType()));
    const auto panel = ui()->GetPanel<MLevelRewardPanel>();
    ASSERT_EQ(panel->boxes().size(), 10u);
    EXPECT_FALSE(panel->isError());
    // Three of the ten boxes are opened. A click spends one key and takes the next reward row, so
    // starting from 10001 they use all three rows.
    for (size_t i = 0; i < 3; ++i) panel->boxes()[i]->view()->box_button->onClick.Invoke();
    EXPECT_EQ(archive()->GetItemNum(EItem::GOLD) - coins, 100);
    EXPECT_EQ(archive()->GetItemNum(EItem::WILD_POKER) - wilds, 2);
    EXPECT_EQ(archive()->GetItemNum(EItem::ADD_FIVE_POKER) - fives, 0) << "a box adds no +5 card";
    EXPECT_EQ(archive()->GetItemNum(EItem::LEVEL_REWARD_KEY), 0);
    EXPECT_FALSE(archive()->isGetLevelReward());
    // Three rows handed out bring the saved key round to the first again.
    EXPECT_EQ(archive()->levelRewardOpenBoxKey(), 10001);
    EXPECT_FALSE(panel->boxes()[0]->view()->box_button->sceneObject()->activeSelf());
    EXPECT_TRUE(RunUntilClosed(MLevelRewardPanel::StaticType()));
}

}  // namespace
}  // namespace Lurix
