// The home checks over their four triggers, and the pop-ups they queue opening one at a time.
#include <gtest/gtest.h>

#include "engine/platform/Application.h"
#include "framework/core/V.h"
#include "game/home/MHomeLoader.h"
#include "game/home/panels/MSceneTitlePanel.h"
#include "game/home/tables/UpdateSheetData.h"
#include "game/monetisation/panels/MPiggyAwardPanel.h"
#include "game/rewards/panels/MLevelRewardPanel.h"
#include "game/rewards/panels/MSevenDayLoginPanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/shell/panels/MMessagePanel.h"
#include "game/shell/panels/MOtherLoadingPanel.h"
#include "tests/game/home/HomeFixture.h"

namespace Lurix {
namespace {

class MHomePanelChecksTest : public HomeTest {
  protected:
    // Every check has something due: a level-reward key, the first seven-day offer, a special
    // sale and a sale offer, a changed tool basket, an event level's result, the update award
    // of this version, the scene title, piggy coins to collect and the rating.
    void MakeEverythingDue() {
        if (!seven) UseModulesAndTables();
        activity->activityLevelOpenState = EActivityOpenState::Win;
        const auto a = archive();
        a->setIsGetLevelReward(true);
        a->ModifyItemNum(EItem::LEVEL_REWARD_KEY, 1, true);
        a->setSpecialSaleKey(7);
        a->setToolBasketLevel(2);
        a->firstEnterGamingSceneVersionName = "0.9";
        a->setAlreadyGotUpdateAwardVersionStatistics("~0.1");
        a->setWaitToObtainPiggyCoin(5);
        a->setNextLevel(6);
        a->setSevenDayLoginIsOpend(false);
        MHomePanel::ClearCachePanels();
    }

    void UseModulesAndTables() {
        seven = Use<OpenSevenDay>();
        Use<OpenBasket>();
        activity = Use<OpenActivity>();
        sales = Use<OfferingSales>();
        Use<AskingRate>();
        LoadTable("Lurix.SaleSheetData",
                  engine::Json::array({{{"key", 7}, {"appearType", 7}, {"position", 1}},
                                       {{"key", 8}, {"appearType", 1}, {"position", 1}}}));
        LoadTable("Lurix.UpdateSheetData",
                  engine::Json::array({{{"key", 1}, {"version", "0.1"}, {"reward", {{{"list", {10002, 9}}}}}},
                                       {{"key", 2},
                                        {"version", engine::Application::version()},
                                        {"reward", {{{"list", {10001, 500}}}}}}}));
        sales->offer = V::SheetData<SaleSheetData>()->GetRowData(8);
    }

    // Stand-ins of the loading screens, recognised by their type.
    std::shared_ptr<MFirstLoadingPanel> launchScreen;
    std::shared_ptr<MOtherLoadingPanel> switchScreen;

    void BootHome(int32_t nextLevel = 2) {
        HomeTest::BootHome(nextLevel);
        launchScreen = std::make_shared<MFirstLoadingPanel>();
        switchScreen = std::make_shared<MOtherLoadingPanel>();
    }

    void TearDown() override {
        launchScreen.reset();
        switchScreen.reset();
        HomeTest::TearDown();
    }

    std::shared_ptr<OpenSevenDay> seven;
    std::shared_ptr<OpenActivity> activity;
    std::shared_ptr<OfferingSales> sales;
};

TEST_F(MHomePanelChecksTest, EachTriggerQueuesItsChecksInIndexOrder) {
    BootHome();
    struct Case {
        const char* trigger;
        std::function<void()> run;
        std::vector<int32_t> queued;
        // After a second run: only the multi entries (banner, update award) add again.
        std::vector<int32_t> again;
    };
    const auto state = [](VPanel* panel) {
        return [panel] { home()->OnPanelStateChange(panel, EPanelState::Closing); };
    };
    const std::vector<Case> cases = {
        {"open", [] { home()->CheckFirstAndGameToHome(); }, {2, 3, 4, 10, 11}, {2, 3, 4, 10, 11}},
        {"launch", state(launchScreen.get()), {0, 1, 2, 3, 4, 8, 10}, {0, 0, 1, 1, 2, 3, 4, 8, 10}},
        {"return", state(switchScreen.get()), {2, 3, 4, 5, 10}, {2, 3, 4, 5, 10}},
        {"level end", [] { home()->CheckGameToHome(); }, {4, 5}, {4, 5}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.trigger);
        MakeEverythingDue();
        MHomePanel::checkPanelOpen = false;
        c.run();
        EXPECT_EQ(QueuedIndices(), c.queued);
        // Pending entries refuse their index, the basket and the event screen included.
        c.run();
        EXPECT_EQ(QueuedIndices(), c.again);
    }
    // Other panels and other states change nothing.
    MakeEverythingDue();
    home()->OnPanelStateChange(launchScreen.get(), EPanelState::Closed);
    home()->OnPanelStateChange(home().get(), EPanelState::Closing);
    home()->OnPanelStateChange(nullptr, EPanelState::Closing);
    EXPECT_TRUE(QueuedIndices().empty());
}

TEST_F(MHomePanelChecksTest, DuePopUpsOpenOneAtATime) {
    BootHome();
    MakeEverythingDue();
    activity->activityLevelOpenState = EActivityOpenState::Common;
    archive()->setToolBasketLevel(archive()->toolBasketOriginalLevel());
    MHomePanel::checkPanelOpen = false;
    home()->OnPanelStateChange(launchScreen.get(), EPanelState::Closing);
    ASSERT_EQ(QueuedIndices(), (std::vector<int32_t>{0, 1, 2, 3, 4, 8}));
    // The banner first; its departure wakes the queue for the update award.
    EXPECT_TRUE(RunUntilReal([] { return ui()->GetPanel<MSceneTitlePanel>()->isOpened(); }, 5));
    EXPECT_FALSE(ui()->IsPanelWillOpened<MMessagePanel>());
    EXPECT_TRUE(RunUntilReal([] { return ui()->IsPanelWillOpened<MMessagePanel>(); }, 10));
    EXPECT_FALSE(ui()->IsPanelWillOpened<MSevenDayLoginPanel>());
    // Each screen that closes opens the home screen again, which starts the next one.
    const auto next = [&](const engine::TypeInfo& closing, const engine::TypeInfo& opening) {
        ui()->ClosePanel(closing, true);
        ui()->ClosePanel<MHomePanel>(true);
        RunFrames(2);
        ui()->OpenPanel<MHomePanel>();
        return RunUntilReal([&] { return ui()->IsPanelWillOpened(ui()->GetPanel(opening).get()); }, 10);
    };
    EXPECT_TRUE(next(MMessagePanel::StaticType(), MSevenDayLoginPanel::StaticType()));
    EXPECT_FALSE(ui()->IsPanelWillOpened<MLevelRewardPanel>());
    EXPECT_TRUE(next(MSevenDayLoginPanel::StaticType(), MLevelRewardPanel::StaticType()));
    EXPECT_TRUE(sales->opened.empty());
    ui()->ClosePanel<MLevelRewardPanel>(true);
    ui()->ClosePanel<MHomePanel>(true);
    RunFrames(2);
    ui()->OpenPanel<MHomePanel>();
    EXPECT_TRUE(RunUntilReal([&] { return !sales->opened.empty(); }, 10));
    EXPECT_EQ(sales->opened, (std::vector<int32_t>{7}));
}

// The event ladder started from the queue leads into a level, closing the home screen first: its
// entry is over when it closes, so the ladder is queued again when the home screen comes back.
TEST_F(MHomePanelChecksTest, AScreenStartedFromTheQueueThatLeadsAwayDoesNotBlockItsPriority) {
    BootHome();
    activity = Use<OpenActivity>();
    MHomePanel::ClearCachePanels();
    activity->activityLevelOpenState = EActivityOpenState::Win;
    home()->CheckChristmasWelcome();
    MHomePanel::checkPanelOpen = true;
    ASSERT_TRUE(RunUntilReal([&] { return activity->opened == 1; }, 5));
    ui()->ClosePanel<MHomePanel>(true);
    ASSERT_TRUE(RunUntilClosed(MHomePanel::StaticType()));
    // The screen it opened (a stand-in for the ladder) opens, then closes into the level.
    home()->OnPanelStateChange(switchScreen.get(), EPanelState::Opened);
    home()->OnPanelStateChange(switchScreen.get(), EPanelState::Closed);
    EXPECT_FALSE(MHomePanel::IsCachePanelListHasData());
    ui()->OpenPanel<MHomePanel>();
    EXPECT_TRUE(RunUntilReal([&] { return activity->opened == 2; }, 10));
}

TEST_F(MHomePanelChecksTest, AtLaunchTheBannerComesFirstAndThePiggyAwardAfterIt) {
    StartEntry(5);
    archive()->setWaitToObtainPiggyCoin(40);
    ASSERT_TRUE(RunUntilHome());
    const auto first = ui()->GetPanel<MFirstLoadingPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return first->hasShowButtons(); }, 20));
    first->OnPlay();
    const auto banner = ui()->GetPanel<MSceneTitlePanel>();
    ASSERT_TRUE(RunUntilReal([&] { return banner->isOpened(); }, 10));
    // The launch screen's closing does not cut the banner short.
    ASSERT_TRUE(RunUntilReal([&] { return first->isClosed(); }, 10));
    RunFrames(30);
    EXPECT_TRUE(banner->isOpened());
    EXPECT_FALSE(ui()->IsPanelWillOpened<MPiggyAwardPanel>());
    EXPECT_TRUE(RunUntilReal([] { return ui()->IsPanelWillOpened<MPiggyAwardPanel>(); }, 10));
    EXPECT_FALSE(banner->isOpened());
}

TEST_F(MHomePanelChecksTest, TheSpecialSaleKeyStaysUntilItsOfferIsQueued) {
    BootHome();
    MakeEverythingDue();
    // Another offer holds index 4: the special sale waits for its turn with its key kept.
    MHomePanel::checkPanelOpen = false;
    MHomePanel::AddCachePanel(CachePanel(MHomePanel::kSaleIndex, nullptr), false, false);
    home()->JudgeSaleSeven();
    EXPECT_EQ(archive()->specialSaleKey(), 7);
    MHomePanel::ClearCachePanels();
    home()->JudgeSaleSeven();
    EXPECT_EQ(archive()->specialSaleKey(), 0);
    EXPECT_EQ(QueuedIndices(), (std::vector<int32_t>{4}));
    // A key without its row stays and queues nothing.
    MHomePanel::ClearCachePanels();
    archive()->setSpecialSaleKey(999);
    home()->JudgeSaleSeven();
    EXPECT_EQ(archive()->specialSaleKey(), 999);
    EXPECT_TRUE(QueuedIndices().empty());
}

TEST_F(MHomePanelChecksTest, SaleChecksFeedTheirTriggers) {
    BootHome();
    MakeEverythingDue();
    archive()->setConstantFail(2);
    home()->JudgeSaleOneToFour();
    ASSERT_EQ(sales->judged.size(), 7u);
    EXPECT_EQ(sales->judged[0], (std::pair<int32_t, std::vector<int32_t>>{1, {5}}));
    EXPECT_EQ(sales->judged[1], (std::pair<int32_t, std::vector<int32_t>>{2, {2}}));
    EXPECT_EQ(sales->judged[2].second.front(), 10001);
    EXPECT_EQ(sales->judged[6], (std::pair<int32_t, std::vector<int32_t>>{4, {5}}));
    EXPECT_EQ(QueuedIndices(), (std::vector<int32_t>{4}));

    // An offer already counting down is not offered again.
    MHomePanel::ClearCachePanels();
    SaleCountDownStructList running;
    running.list.push_back(
        {{{"key", 8}}, archive()->currentLocalDT().ticks() + engine::DateTime::TicksPerHour, 0});
    archive()->setCurrentCountDownSaleList(running);
    home()->JudgeSaleOneToFour();
    EXPECT_TRUE(QueuedIndices().empty());

    // The date trigger reads today as yymmdd.
    sales->judged.clear();
    home()->JudgeSaleSix();
    const engine::DateTime today = archive()->currentLocalDT();
    ASSERT_EQ(sales->judged.size(), 1u);
    EXPECT_EQ(sales->judged[0].second.front(),
              (today.year() % 100) * 10000 + today.month() * 100 + today.day());
}

TEST_F(MHomePanelChecksTest, UpdateAwardOncePerLaterVersion) {
    BootHome();
    const std::string running = engine::Application::version();
    struct Case {
        const char* name;
        std::string firstVersion;
        std::string taken;
        int32_t item;
        bool queued;
        bool preloaded;
    };
    const std::vector<Case> cases = {
        {"first launched under an older version", "0.9", "", 10001, true, true},
        {"first launched under this version", running, "", 10001, false, false},
        {"this version's award taken", "0.9", "~0.5~" + running, 10001, false, false},
        {"a prefix of the version is not the version", "0.9", "~" + running + "0", 10002, true, true},
        {"tickets", "0.9", "", 10007, true, true},
        // The loader makes the dialog ahead on the version alone.
        {"an item that is no award", "0.9", "", 10003, false, true},
    };
    LoadTable("Lurix.UpdateSheetData", engine::Json::array({{{"key", 3}, {"version", running}}}));
    const auto row = V::SheetData<UpdateSheetData>()->GetRowData(3);
    ASSERT_NE(row, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MHomePanel::ClearCachePanels();
        row->reward = {BaseIntList{{c.item, 40}}};
        archive()->firstEnterGamingSceneVersionName = c.firstVersion;
        archive()->setAlreadyGotUpdateAwardVersionStatistics(c.taken);
        home()->CheckUpdateAward();
        EXPECT_EQ(!QueuedIndices().empty(), c.queued);
        EXPECT_EQ(MHomeLoader::CheckMessageAtlasPreload(), c.preloaded);
    }
    // No Update row names the version.
    archive()->firstEnterGamingSceneVersionName = "0.9";
    archive()->setAlreadyGotUpdateAwardVersionStatistics("");
    row->version = "0.1";
    EXPECT_FALSE(MHomeLoader::CheckMessageAtlasPreload());
}

TEST_F(MHomePanelChecksTest, SevenDayLoginOffersOncePerDay) {
    BootHome();
    seven = Use<OpenSevenDay>();
    const auto a = archive();
    // First offer: the cycle starts, the day is not stamped.
    home()->CheckSevenDayLogin();
    EXPECT_TRUE(a->SevenDayLoginIsOpend());
    EXPECT_EQ(QueuedIndices(), (std::vector<int32_t>{2}));
    EXPECT_EQ(a->_lastOpenSevenDayLoginTime, 0);
    // The same day again, the entry gone: offered once more and stamped; then nothing that day.
    MHomePanel::ClearCachePanels();
    home()->CheckSevenDayLogin();
    EXPECT_EQ(QueuedIndices(), (std::vector<int32_t>{2}));
    EXPECT_NE(a->_lastOpenSevenDayLoginTime, 0);
    MHomePanel::ClearCachePanels();
    home()->CheckSevenDayLogin();
    EXPECT_TRUE(QueuedIndices().empty());
    // A signed day is not offered within the cycle; past the seventh day it is, once a day.
    a->setLastOpenSevenDayLoginTime(
        engine::DateTime(a->_lastOpenSevenDayLoginTime - engine::DateTime::TicksPerDay));
    seven->status = ESevenDayLogin::Signed;
    home()->CheckSevenDayLogin();
    EXPECT_TRUE(QueuedIndices().empty());
    a->setFirstOpenCurrentSevenDayLoginDateTime(
        engine::DateTime(a->currentLocalDT().ticks() - 8 * engine::DateTime::TicksPerDay));
    home()->CheckSevenDayLogin();
    EXPECT_EQ(QueuedIndices(), (std::vector<int32_t>{2}));
}

TEST_F(MHomePanelChecksTest, TheSceneTitleWaitsForTheFourthLevel) {
    BootHome(3);
    home()->ShowSceneTitle();
    EXPECT_TRUE(QueuedIndices().empty());
    archive()->setNextLevel(4);
    home()->ShowSceneTitle();
    EXPECT_EQ(QueuedIndices(), (std::vector<int32_t>{0}));
}

}  // namespace
}  // namespace Lurix
