// The rating flow: its moments read from Rate rows (a table of cases), the three dialogs with
// their design events, and the store page and the support mail they lead to.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/device/Analytics.h"
#include "engine/device/DeviceRecord.h"
#include "framework/core/V.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MRateModule.h"
#include "game/base/records/HomeRecords.h"
#include "game/base/tables/RateSheetData.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/shell/panels/EmailPanelView.h"
#include "game/shell/panels/MEmailPanel.h"
#include "game/shell/panels/MNewRatePanel.h"
#include "game/shell/panels/MRateThanksPanel.h"
#include "game/shell/panels/MSettingPanel.h"
#include "game/shell/panels/NewRatePanelView.h"
#include "game/shell/panels/RateThanksPanelView.h"
#include "tests/game/shell/GameFixture.h"
#include "tests/support/RecordingAnalytics.h"

namespace Lurix {
namespace {

// One Rate row as a case writes it. `appear` picks the moment (1 a building, 2 a level, 3 a
// winning streak, 4 a paid level), and `parameter` is a list of lists because the streak needs
// pairs of level and wins, as in {{5, 3}, {20, 4}}, where the other moments need a single number.
struct Row {
    int32_t appear;
    std::vector<std::vector<int32_t>> parameter;
};

// Boots the game with a recording analytics service, then lets a test either swap the Rate rows
// and ask the module directly (Relaunch) or walk through the dialogs and read what they left
// behind: the design events in memory and the opened addresses in the device record.
class RateFlowTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        // Installed before the boot, so that events sent while the game starts reach the recorder
        // too.
        analytics = std::make_shared<testing_support::RecordingAnalytics>();
        engine::Analytics::SetService(analytics);
        BootGame();
        rate = V::Module<MRateModule>();
        // A fatal failure in SetUp keeps gtest from running the test body, so the tests use `rate`
        // without checking it again.
        ASSERT_NE(rate, nullptr);
    }
    void TearDown() override {
        GameTest::TearDown();
        // Comes after the base teardown: events sent while the game shuts down still find a
        // service, and the next test does not inherit this recorder.
        engine::Analytics::SetService(nullptr);
    }
    static MArchiveModule& archive() { return *V::ArchiveModule<MArchiveModule>(); }
    // A launch with these Rate rows at this level: the module starts over and reads them.
    void Relaunch(const std::vector<Row>& rows, int32_t nextLevel) {
        // This is the live table the module reads, not a copy. It is cleared first, so that the
        // game's own rows do not mix with those of the case.
        auto& table = V::SheetData<RateSheetData>()->mutableRows();
        table.clear();
        int32_t key = 1;
        for (const Row& r : rows) {
            auto row = std::make_shared<RateRowData>();
            row->key = key++;
            row->appear = r.appear;
            // Each inner list becomes its own entry: {{5, 3}, {20, 4}} gives two entries of two
            // numbers, not one of four.
            for (const auto& list : r.parameter) row->parameter.push_back(BaseIntList{list});
            table.push_back(row);
        }
        // The level has to stand before InitData, which picks the streak pair by it. The rest of
        // the archive is left alone, so a rating flag set earlier would outlast a relaunch.
        archive().setNextLevel(nextLevel);
        rate->Initialize();
        rate->InitData();
    }
    // The ids of the rating's own events in the order they were sent. The filter lets a test
    // compare the full sequence without the events of other parts of the game; the values are
    // dropped here, so a test that needs them reads `analytics->designs`.
    std::vector<std::string> Designs() const {
        std::vector<std::string> ids;
        for (const auto& [id, value] : analytics->designs) {
            if (id.starts_with("RateUs:")) ids.push_back(id);
        }
        return ids;
    }
    // Reads the device's "opener" record, one JSON object per line. With no such file the stream
    // fails at once and the list is empty, which is how a test sees that nothing was opened.
    static std::vector<std::string> OpenedUrls() {
        std::vector<std::string> urls;
        std::ifstream in(engine::DeviceRecord::PathOf("opener"));
        for (std::string line; std::getline(in, line);) urls.push_back(engine::Json::parse(line)["url"]);
        return urls;
    }
    bool RunUntilOpened(const engine::TypeInfo& type) {
        // The panel may not exist yet while an earlier dialog is still leading on to it, hence the
        // null check before isOpened on every poll.
        return RunUntilReal([&] { return ui()->GetPanel(type) && ui()->GetPanel(type)->isOpened(); }, 10);
    }

    // Shared with engine::Analytics, so the test can still read the events it collects.
    std::shared_ptr<testing_support::RecordingAnalytics> analytics;
    std::shared_ptr<MRateModule> rate;
};

TEST_F(RateFlowTest, TheStreakPairFollowsTheLevelAtLaunch) {
    // The pairs are out of order, so a pick by position instead of by level would fail.
    const std::vector<Row> rows = {{3, {{20, 4}, {5, 3}, {50, 6}}}};
    // The pair with the highest level below nextLevel wins. For 30 both 5 and 20 qualify and 50
    // does not, so it is {20, 4}; 51 is just past 50 and 6 just past 5. For 3 no pair qualifies,
    // and the lowest one, {5, 3}, is taken.
    struct Case {
        int32_t nextLevel, level, wins;
    } cases[] = {{30, 20, 4}, {3, 5, 3}, {51, 50, 6}, {6, 5, 3}};
    for (const Case& c : cases) {
        Relaunch(rows, c.nextLevel);
        EXPECT_EQ(rate->dataWinNotStopLevel(), c.level) << c.nextLevel;
        EXPECT_EQ(rate->dataWinNotStopNum(), c.wins) << c.nextLevel;
    }
}

TEST_F(RateFlowTest, EachMomentFiresOnceAtItsPlace) {
    const std::vector<Row> rows = {
        {1, {{20003}}}, {2, {{10}}}, {3, {{5, 3}, {20, 4}}}, {4, {{25}}}, {9, {{1}}}};

    // Level: right after level 10, once.
    Relaunch(rows, 10);
    // nextLevel is the level still to be played: at 10, level 10 is not finished yet; at 11 it has
    // just been.
    EXPECT_FALSE(rate->CheckPopWithLevel());
    archive().setNextLevel(11);
    EXPECT_TRUE(rate->CheckPopWithLevel());
    EXPECT_FALSE(rate->CheckPopWithLevel());

    // Building: only the table's building, once.
    EXPECT_FALSE(rate->CheckPopWithBuilding(std::make_shared<MBuildingDynamicData>(20001)));
    // The argument may hold something other than a building; that has to answer false and not fail
    // on the cast.
    EXPECT_FALSE(rate->CheckPopWithBuilding(std::string("not a building")));
    EXPECT_TRUE(rate->CheckPopWithBuilding(std::make_shared<MBuildingDynamicData>(20003)));
    // A new object with the same id: the module remembers that the moment has fired, not the
    // object it fired for.
    EXPECT_FALSE(rate->CheckPopWithBuilding(std::make_shared<MBuildingDynamicData>(20003)));

    // Streak at level 30: 4 wins above level 20; a loss starts over; once per run.
    Relaunch(rows, 30);
    // At level 30 the pair in force is {20, 4}. Three wins, a loss and three wins make six in
    // total but only three in a row, one short of the four needed.
    for (int i = 0; i < 3; ++i) rate->WinPlus();
    rate->ClearWinNum();
    for (int i = 0; i < 3; ++i) rate->WinPlus();
    EXPECT_FALSE(rate->CheckPopWithWinNotStop());
    rate->WinPlus();
    EXPECT_TRUE(rate->CheckPopWithWinNotStop());
    // Firing also sets the count back to 0, so the four wins below reach the threshold a second
    // time. The answer is false because the moment is used up, not because wins are lacking.
    EXPECT_EQ(rate->winNotStopNum(), 0);
    for (int i = 0; i < 4; ++i) rate->WinPlus();
    EXPECT_FALSE(rate->CheckPopWithWinNotStop());

    // Paid level: only after a payment above level 25.
    EXPECT_FALSE(rate->CheckPopWithPay());
    // Level 30 is already above the row's 25, so the payment is the one condition that was
    // missing.
    rate->SetIsPayNow();
    EXPECT_TRUE(rate->CheckPopWithPay());
    EXPECT_FALSE(rate->CheckPopWithPay());

    // Having rated ends every moment.
    Relaunch(rows, 11);
    // Building 20003 is the one the table names, so the refusal below comes from this flag and not
    // from a mismatch.
    archive().setHaveRate(true);
    EXPECT_FALSE(rate->CheckPopOnHome());
    EXPECT_FALSE(rate->CheckPopWithBuilding(std::make_shared<MBuildingDynamicData>(20003)));
}

TEST_F(RateFlowTest, AMissingRowNeverFiresItsMoment) {
    // No streak row: a threshold of 0 is unset, not "ask at every launch".
    Relaunch({{2, {{10}}}}, 3);
    // With no wins and no row both count and threshold are 0, so a bare "count >= threshold" would
    // be true here.
    EXPECT_FALSE(rate->CheckPopWithWinNotStop());
    Relaunch({}, 1);
    EXPECT_FALSE(rate->CheckPopOnHome());
    // The same trap for the building: id 0 equals the value an absent row leaves behind, and still
    // must not match.
    EXPECT_FALSE(rate->CheckPopWithBuilding(std::make_shared<MBuildingDynamicData>(0)));
    // A row without numbers is passed over with a warning.
    Relaunch({{2, {}}, {3, {{7}}}}, 8);
    // The level row has no list at all, so the level stays at its unset 0.
    EXPECT_EQ(rate->dataCompleteLevel(), 0);
    // {7} has a level but no number of wins. Level 8 is past 7, so the pair would be chosen if
    // half a pair were accepted.
    EXPECT_EQ(rate->dataWinNotStopNum(), 0);
}

TEST_F(RateFlowTest, YesOpensTheStorePageAndEndsTheFlow) {
    // A level unlike the other numbers here, to be found again as the value of the opening event.
    archive().setNextLevel(12);
    ASSERT_TRUE(OpenAndWait(MNewRatePanel::StaticType()));
    EXPECT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isClosed(); }, 10))
        << "the dialog stands alone";
    ui()->GetPanel<MNewRatePanel>()->GetView<NewRatePanelView>()->yes_button->Press();
    ASSERT_TRUE(RunUntilOpened(MRateThanksPanel::StaticType()));
    EXPECT_TRUE(archive().HaveRate());
    // Comparing the whole list also catches an event sent twice or in the wrong order.
    EXPECT_EQ(Designs(), (std::vector<std::string>{"RateUs:RatePanelOpen", "RateUs:RateClick"}));
    for (const auto& [id, value] : analytics->designs) {
        if (id == "RateUs:RatePanelOpen") {
            EXPECT_EQ(value, 12) << "the opening carries the level";
        }
    }
    // Fatal, because the next line indexes the list.
    ASSERT_EQ(OpenedUrls().size(), 1u);
    EXPECT_EQ(OpenedUrls()[0], "https://store.zuvu.example/store/apps/details?id=com.zuvu.cards");

    // The flag is static and may still be true from an earlier opening of home. Lowered here, it
    // can be true below only if something on the way back raised it.
    MHomePanel::checkPanelOpen = false;
    ui()->GetPanel<MRateThanksPanel>()->GetView<RateThanksPanelView>()->yes_button->Press();
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isOpened(); }, 10));
    EXPECT_TRUE(MHomePanel::checkPanelOpen);
}

TEST_F(RateFlowTest, CloseOffersTheMailWithItsFieldsEncoded) {
    ASSERT_TRUE(OpenAndWait(MNewRatePanel::StaticType()));
    ui()->GetPanel<MNewRatePanel>()->GetView<NewRatePanelView>()->close_button->Press();
    ASSERT_TRUE(RunUntilOpened(MEmailPanel::StaticType()));
    EXPECT_FALSE(archive().HaveRate()) << "closing does not end the flow";

    // No: nothing is written and the flow may ask again at a later launch.
    ui()->GetPanel<MEmailPanel>()->GetView<EmailPanelView>()->no_button->Press();
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isOpened(); }, 10));
    EXPECT_FALSE(archive().HaveRate());
    EXPECT_TRUE(OpenedUrls().empty());

    // Opened directly, in place of a later request, to take the other way out of the same dialog.
    ASSERT_TRUE(OpenAndWait(MEmailPanel::StaticType()));
    ui()->GetPanel<MEmailPanel>()->GetView<EmailPanelView>()->contact_button->Press();
    ASSERT_TRUE(RunUntilOpened(MRateThanksPanel::StaticType()));
    EXPECT_TRUE(archive().HaveRate());
    // The recorder is not emptied between the two visits, so the mail dialog's opening appears
    // twice, once before each answer.
    EXPECT_EQ(Designs(), (std::vector<std::string>{"RateUs:RatePanelOpen", "RateUs:CloseClick",
                                                   "RateUs:EmailPanelOpen", "RateUs:NotSendClick",
                                                   "RateUs:EmailPanelOpen", "RateUs:SendMailClick"}));
    ASSERT_EQ(OpenedUrls().size(), 1u);
    const std::string mail = OpenedUrls()[0];
    // %28 is an encoded "(": the subject is escaped as well as the body. In the body %20 is a
    // space, %0A a line break and %21 an exclamation mark.
    EXPECT_TRUE(mail.starts_with("mailto:support@zuvu.example?subject=Zuvu%28")) << mail;
    EXPECT_NE(mail.find("&body=Please%20write%20down%20your%20idea%0AThanks%21%20"), std::string::npos)
        << mail;
    // Exactly two fields.
    EXPECT_EQ(std::count(mail.begin(), mail.end(), '&'), 1) << mail;
}

// Opened between two of the rating's dialogs, the home screen would start its next pop-up under
// the second: each dialog that leads on keeps it away until the last one closes.
TEST_F(RateFlowTest, ADialogThatLeadsOnKeepsTheHomeScreenAway) {
    bool homeCame = false;
    const auto until = [&](const engine::TypeInfo& next) {
        return RunUntilReal(
            [&] {
                const auto home = V::Panel<MHomePanel>();
                // Looked at on every poll and never set back here, so a home screen that comes and
                // goes between two dialogs still counts. IsPanelWillOpened also catches an opening
                // that is only under way.
                homeCame = homeCame || ui()->IsPanelWillOpened(home.get()) || home->isOpened();
                return ui()->GetPanel(next) && ui()->GetPanel(next)->isOpened();
            },
            10);
    };
    ASSERT_TRUE(OpenAndWait(MNewRatePanel::StaticType()));
    // Home has to be gone before the watch begins, or its own slow closing would count as coming
    // back.
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isClosed(); }, 10));
    ui()->GetPanel<MNewRatePanel>()->GetView<NewRatePanelView>()->close_button->Press();
    ASSERT_TRUE(until(MEmailPanel::StaticType()));
    ui()->GetPanel<MEmailPanel>()->GetView<EmailPanelView>()->contact_button->Press();
    ASSERT_TRUE(until(MRateThanksPanel::StaticType()));
    EXPECT_FALSE(homeCame) << "close, then contact";

    ui()->GetPanel<MRateThanksPanel>()->GetView<RateThanksPanelView>()->close_button->Press();
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isOpened(); }, 10));
    ASSERT_TRUE(OpenAndWait(MNewRatePanel::StaticType()));
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isClosed(); }, 10));
    // Gives the second path a clean start, so a failure on the first is not reported twice.
    homeCame = false;
    ui()->GetPanel<MNewRatePanel>()->GetView<NewRatePanelView>()->yes_button->Press();
    ASSERT_TRUE(until(MRateThanksPanel::StaticType()));
    EXPECT_FALSE(homeCame) << "yes";
    // The back key ends the rating where it stands: the home screen comes back.
    ui()->GetPanel<MRateThanksPanel>()->GetView<RateThanksPanelView>()->close_button->Press();
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isOpened(); }, 10));
    ASSERT_TRUE(OpenAndWait(MEmailPanel::StaticType()));
    // Called on the mail dialog, whose contact button would lead on to the thanks; the back key
    // goes straight home instead.
    ui()->GetPanel<MEmailPanel>()->OnKeydownBackspace();
    EXPECT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isOpened(); }, 10));
}

// The thanks closed over a screen that stands in for home (one from each folder that holds such
// screens) gives the screen back: home stays away, as it comes back over none (above).
TEST_F(RateFlowTest, TheThanksClosedOverAScreenInPlaceOfHomeLeavesHomeAway) {
    for (const engine::TypeInfo* screen :
         {&MSettingPanel::StaticType(), &MShopPanel::StaticType(), &MTaskPanel::StaticType()}) {
        ASSERT_TRUE(OpenAndWait(*screen)) << screen->name();
        ASSERT_TRUE(OpenAndWait(MRateThanksPanel::StaticType())) << screen->name();
        ASSERT_TRUE(RunUntilReal([] { return V::Panel<MHomePanel>()->isClosed(); }, 10)) << screen->name();
        ui()->GetPanel<MRateThanksPanel>()->GetView<RateThanksPanelView>()->close_button->Press();
        ASSERT_TRUE(RunUntilClosed(MRateThanksPanel::StaticType())) << screen->name();
        bool homeCame = false;
        // The condition always answers false, so this runs for its full limit and the result is of
        // no interest. That something does not happen can only be seen by watching for a while.
        RunUntilReal(
            [&] {
                const auto home = V::Panel<MHomePanel>();
                homeCame = homeCame || ui()->IsPanelWillOpened(home.get()) || home->isOpened();
                return false;
            },
            1);
        EXPECT_FALSE(homeCame) << screen->name();
        // Closed before the next round, so that each screen is tried without the previous one
        // beneath it.
        ui()->ClosePanel(*screen, true);
        ASSERT_TRUE(RunUntilClosed(*screen)) << screen->name();
    }
}

}  // namespace
}  // namespace Lurix
