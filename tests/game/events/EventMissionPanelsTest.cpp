// The Festival and Monthly panels on the booted game: the price and what Play takes, the level
// preload's reports and its failures, the countdowns, the end of the event, the missions and shop
// tabs, the Monthly energy with its video offer, and the purchase-failure box.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPools.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MPoolUIComponent.h"
#include "game/base/MStatisticsModule.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/base/records/EventMissions.h"
#include "game/base/records/LevelRecords.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/events/MFestivalModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/events/panels/MFestivalItem.h"
#include "game/events/panels/MFestivalPanel.h"
#include "game/events/panels/MMonthlyItem.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/events/tables/FestivalSheetData.h"
#include "game/events/tables/MonthlySheetData.h"
#include "game/guide/MGuideModule.h"
#include "game/levels/panels/LevelPanelTools.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/monetisation/HalcyAndroidSDK.h"
#include "game/monetisation/HalcySingleton.h"
#include "game/monetisation/MIncentiveVideoModule.h"
#include "game/monetisation/panels/MIncentiveVideoWindowPanel.h"
#include "game/monetisation/panels/MShopPanel.h"
#include "game/play/MPlayGame.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/MNormalPopupPanel.h"
#include "tests/game/events/OpenEvents.h"
#include "tests/game/shell/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

// A Festival that never ran: no chapter was ever found.
class NeverRunFestival : public RunningFestival {
    ENGINE_TYPE(NeverRunFestival, RunningFestival)
};
ENGINE_TYPE_DEFINE(NeverRunFestival, "Lurix.Test.NeverRunFestival")

class InTutorial : public MGuideModule {
    ENGINE_TYPE(InTutorial, MGuideModule)
    bool inGuide() const override { return true; }
};
ENGINE_TYPE_DEFINE(InTutorial, "Lurix.Test.InTutorial")

// Placement 1013 offers its video when the test says so.
class OfferedVideos : public MIncentiveVideoModule {
    ENGINE_TYPE(OfferedVideos, MIncentiveVideoModule)
    bool PopUpTypeVideo(int32_t key, std::vector<int32_t>& award, int32_t& value, int32_t& information,
                        std::string& path, int32_t& group) override {
        // Every output is emptied before the test of the key, so a refusal hands the caller no
        // award or path that it passed in from an earlier call.
        award.clear();
        value = information = group = 0;
        path.clear();
        if (!offer || key != kMonthlyEnergy) return false;
        // The parameter hides the field of the same name, hence this->; a plain award = award
        // would assign the parameter to itself and leave it empty.
        award = this->award;
        value = 1;
        return true;
    }
    // Set to false, it makes every key be refused, which is how the Monthly test reaches the shop
    // instead of the video window.
    bool offer = true;
    // An item id followed by its amount. The same pair given to OnEnergyVideo brings the energy
    // from 0 to 5.
    std::vector<int32_t> award{10011, 5};
};
ENGINE_TYPE_DEFINE(OfferedVideos, "Lurix.Test.OfferedVideos")

class CountedPurchases : public MStatisticsModule {
    ENGINE_TYPE(CountedPurchases, MStatisticsModule)
    void SendPurchaseEvent(int32_t product_id, int32_t state, float cost) override {
        // Keeps the product id alone. The purchase test needs no more than this, since it checks
        // that nothing was reported at all.
        reported.push_back(product_id);
        (void)state;
        (void)cost;
    }
    std::vector<int32_t> reported;
};
ENGINE_TYPE_DEFINE(CountedPurchases, "Lurix.Test.CountedPurchases")

std::string ComponentPath(const char* name) {
    // The component pool is asked for its idle count by this path, not by the bare name.
    return MUIModule::GetUIAssetShortPath(name, EUIAsset::Component);
}

class EventMissionPanelsTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        BootGame(12);
        // Festival starts open and Monthly closed. A test that needs Monthly swaps them through
        // OpenMonthlyPanel().
        const OpenEvents events = OpenEvents::Install(true, false);
        festival = events.festival;
        monthly = events.monthly;
        // The shipped Festival began its week at the launch; each test starts it afresh.
        a().festivalTaskData.ClearData();
        // Chapters are reached by the time elapsed since this moment, so setting it to now puts
        // the test at the start of the first one. It stands before InitFestival(), as do the
        // cleared tasks and the level, so that the module starts from fresh data.
        a().setFirstOpenFestivalDateTime(a().currentLocalDT());
        a().setFestivalCurLevel(1);
        ASSERT_TRUE(festival->InitFestival());
    }
    // A board a test opened is dealt a game, and the level rows changed in place are cached:
    // neither outlives the test.
    void TearDown() override {
        // The dealt game is destroyed while the booted game still stands; the tables are reset
        // after the base class has taken it down.
        MPlayGame::DestroyGame();
        GameTest::TearDown();
        MTools::ResetForTests();
    }
    static MArchiveModule& a() { return *V::ArchiveModule<MArchiveModule>(); }
    static void SetItem(EItem item, int32_t num) {
        // ModifyItemNum takes a difference, not a total: with 5 owned and 2 wanted, the call
        // passes -3.
        a().ModifyItemNum(item, num - a().GetItemNum(item), false);
    }
    static void Click(const engine::Handle<engine::Button>& b) {
        // A fatal assertion leaves just the function it stands in. On a null button the click is
        // skipped and the failure recorded, but the calling test runs on.
        ASSERT_TRUE(b);
        b->onClick.Invoke();
    }
    // A missing label reads "(none)", so a check against "" passes for a label that is there and
    // empty, not for one that was never bound.
    static std::string Text(const engine::Handle<engine::Text>& t) { return t ? t->text() : "(none)"; }
    static bool Shown(engine::Component* c) {
        // A null component, or one with no scene object, counts as hidden. A check for false
        // therefore says more when the same widget is also seen shown, as with the dot on the
        // missions tab.
        return c && c->sceneObject() && c->sceneObject()->activeSelf();
    }

    std::shared_ptr<MFestivalPanel> OpenFestivalPanel() {
        // EXPECT and not ASSERT: the fatal form returns without a value, so it does not compile in
        // a function that returns a panel. Callers get whatever GetPanel finds, even after a
        // failed opening.
        EXPECT_TRUE(OpenAndWait(MFestivalPanel::StaticType()));
        return ui()->GetPanel<MFestivalPanel>();
    }
    std::shared_ptr<MMonthlyPanel> OpenMonthlyPanel() {
        // The swap comes before InitMonthly() and the opening, so that both happen with Monthly as
        // the running event.
        festival->open = false;
        monthly->open = true;
        monthly->InitMonthly();
        EXPECT_TRUE(OpenAndWait(MMonthlyPanel::StaticType()));
        return ui()->GetPanel<MMonthlyPanel>();
    }
    // The current Festival level's row, changed in place for the test.
    static std::shared_ptr<LevelRowData> Level(ELevel ladder = ELevel::FestivalLevels) {
        // The row lookup takes just an index, so the ladder has to be chosen first. The choice
        // stays in the level module after the call, and a later Level() without an argument sets
        // it back to Festival.
        V::Module<MLevelModule>()->e_level = ladder;
        return MTools::GetLevelRowByIndex(a().festivalCurLevel());
    }
    // Play, then runs until the board panel is on its way; false when it never comes.
    bool PlayToBoard(const std::shared_ptr<MEventMissionPanel>& panel) {
        Click(panel->missionView()->play_button);
        return RunUntilReal(
            [&] {
                // Three things must hold together: the load is over, the event panel is closed or
                // closing, and the board panel is open or coming. Testing the board alone could
                // end the wait while the event panel is still finishing.
                return !panel->isPlay() && !ui()->IsPanelWillOpened(panel.get()) &&
                       ui()->IsPanelWillOpened<MPlayPanel>();
            },
            20);
    }
    // After a level: the board's panels closed and the event panel back, as the result screens do.
    template <class P>
    std::shared_ptr<P> BackFromTheBoard(ELevel ladder) {
        LevelPanelTools::BackToEventPanel(ladder);
        const auto panel = ui()->GetPanel<P>();
        // Waits for the board to be gone as well as for the event panel to be open. Otherwise the
        // next PlayToBoard could take the old board for the one it is waiting for.
        EXPECT_TRUE(
            RunUntilReal([&] { return panel->isOpened() && !ui()->IsPanelWillOpened<MPlayPanel>(); }, 20));
        return panel;
    }

    // The same object the game uses as its module, so a test ends the event by clearing open on
    // it.
    std::shared_ptr<RunningFestival> festival;
    std::shared_ptr<RunningMonthly> monthly;
};

// --- the preload ---

TEST_F(EventMissionPanelsTest, ThePreloadCountsEveryBoardAndClosesThePanelOnItsLastReport) {
    const auto components = V::Pool<VComponentPool>();
    // The pool may already hold idle grass components from the boot, so the test compares the
    // growth and not the total.
    const int32_t grassBefore = components->idleCount(ComponentPath("poker_grass"));
    // Level 1: two boards holding 3 and 2 grass cards.
    auto panel = OpenFestivalPanel();
    ASSERT_EQ(Level()->layout.size(), 2u);
    ASSERT_TRUE(PlayToBoard(panel));
    // One step for each layout that loaded. The failed preload further down stops at 1 after one
    // good layout and one bad.
    EXPECT_EQ(panel->load_index(), 2);
    EXPECT_EQ(panel->grass, 5u);
    // With the other card kinds at zero, the eighth report below can come from the grass cards
    // alone.
    EXPECT_EQ(panel->key + panel->lockset + panel->water + panel->lockByWater + panel->sun + panel->special,
              0u);
    EXPECT_EQ(panel->loadBackNum(), 8);  // the seven fixed loads and one for the grass cards
    // The reports count one load for the whole kind, while the pool gains one component per card:
    // 3 + 2 = 5.
    EXPECT_EQ(components->idleCount(ComponentPath("poker_grass")) - grassBefore, 5);
    EXPECT_FALSE(panel->isPlay());
    EXPECT_FALSE(ui()->IsPanelWillOpened<MFestivalPanel>());

    // One board without special cards: the seven fixed loads; in the tutorial one more.
    Level()->layout = {"level_2"};
    panel = BackFromTheBoard<MFestivalPanel>(ELevel::FestivalLevels);
    ASSERT_TRUE(PlayToBoard(panel));
    EXPECT_EQ(panel->loadBackNum(), 7);
    // Takes the place of the game's guide module, so inGuide() answers true from here on. The
    // layout is the same as in the run before, which leaves the tutorial as the reason for 8
    // instead of 7.
    VEntry::instance()->AddModule(std::make_shared<InTutorial>());
    panel = BackFromTheBoard<MFestivalPanel>(ELevel::FestivalLevels);
    ASSERT_TRUE(PlayToBoard(panel));
    EXPECT_EQ(panel->loadBackNum(), 8);
}

TEST_F(EventMissionPanelsTest, ALevelNamingNoLoadableLayoutIsRefusedBeforeAnythingIsTaken) {
    // Two tickets against a price of 300 would let Play take one and leave 1. Still having 2 after
    // the click shows that the refusal came before the payment.
    SetItem(EItem::TICKET, 2);
    Level()->entranceTicket = 300;
    const auto panel = OpenFestivalPanel();
    // The second list starts with a layout that does load, so checking the first name is not
    // enough. "Festival_1" differs from that good name by its capital letter alone; the others try
    // an empty list, a parent folder, a slash and an empty name.
    for (const std::vector<std::string>& layouts : std::vector<std::vector<std::string>>{
             {}, {"festival_1", "nowhere"}, {"../festival_1"}, {"Festival_1"}, {"level/2"}, {""}}) {
        Level()->layout = layouts;
        testing_support::LogCapture log;
        Click(panel->missionView()->play_button);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "nothing is paid"), 1) << layouts.size();
        EXPECT_EQ(a().GetItemNum(EItem::TICKET), 2);
        EXPECT_FALSE(panel->isPlay());
        EXPECT_EQ(panel->tab(), MEventMissionPanel::ETab::Level);
    }
    // Gives anything queued by the six clicks time to run before the panel is checked to be still
    // open.
    RunFrames(10);
    EXPECT_TRUE(panel->isOpened());
}

TEST_F(EventMissionPanelsTest, ALayoutArrivingAfterThePanelIsGoneIsGivenBack) {
    const auto panel = OpenFestivalPanel();
    const auto tables = V::Pool<VSheetDataPool>();
    const std::string path = LevelPreload::LayoutPath("festival_1");
    // Taken before Play, because the count need not start at zero; the test asks that it come back
    // to this value.
    const int32_t before = tables->GetAssetUseCount(path);
    Click(panel->missionView()->play_button);
    ASSERT_TRUE(panel->isPlay());
    // Destroyed straight after Play, with no frame run in between, so the layout arrives when its
    // panel can no longer use it.
    panel->DoDestroy();
    RunFrames(30);
    EXPECT_EQ(tables->GetAssetUseCount(path), before);
    // The late layout was not counted, so the sequence did not move on for the destroyed panel.
    EXPECT_EQ(panel->load_index(), 0);
}

// The event road's preload alone: a layout that does not load ends the sequence and says so.
class ProbePreload : public VLogic, public LevelPreload {
  public:
    ProbePreload()
        : LevelPreload({.countIncrease = false, .preloadSounds = false, .stopOnFailedLayout = true}) {}
    void Start(std::shared_ptr<LevelRowData> row) {
        // Cleared first, so that a second Start counts from zero. weak_from_this() gives an empty
        // pointer unless a shared_ptr owns the object, so a probe has to be made with make_shared,
        // as the test does.
        ResetPreload();
        StartPreload(std::move(row), weak_from_this());
    }
    void OnPreloadDone() override { ++done; }
    void OnPreloadFailed(const std::string& path) override { failed.push_back(path); }
    int32_t done = 0;
    // A list and not a flag, so that a failure reported twice would show.
    std::vector<std::string> failed;
};

TEST_F(EventMissionPanelsTest, ALayoutThatDoesNotLoadEndsTheEventPreloadAndGivesItsLayoutsBack) {
    const auto probe = std::make_shared<ProbePreload>();
    auto row = std::make_shared<LevelRowData>();
    // A good layout before the bad one: the failure then comes while a layout is already held, and
    // giving it back can be checked.
    row->layout = {"festival_1", "nowhere_to_be_found"};
    testing_support::LogCapture log;
    probe->Start(row);
    ASSERT_TRUE(RunUntilReal([&] { return !probe->failed.empty(); }, 10));
    EXPECT_EQ(probe->failed.size(), 1u);
    EXPECT_EQ(probe->done, 0);
    EXPECT_EQ(probe->load_index(), 1);
    // Checked from both sides: the preload lists no held path, and the pool counts no user of the
    // layout that did load.
    EXPECT_TRUE(probe->heldLayoutPaths().empty());
    EXPECT_EQ(V::Pool<VSheetDataPool>()->GetAssetUseCount(LevelPreload::LayoutPath("festival_1")), 0);
    // The failure alone does not prove that the sequence stopped; a load still under way would get
    // these frames to finish and raise done.
    RunFrames(10);
    EXPECT_EQ(probe->done, 0);  // the panels and views are never asked for
}

// --- the price and Play ---

TEST_F(EventMissionPanelsTest, ThePriceShowsTicketsOwnedAndPlayTakesATicketCoinsOrOpensTheShop) {
    struct Case {
        int32_t price, tickets, coins;
        std::string priceText;
        int32_t ticketsAfter, coinsAfter;
        bool plays;
    } cases[] = {
        {0, 3, 1000, "0", 3, 1000, true},     // free: no ticket even with tickets
        {300, 2, 1000, "2", 1, 1000, true},   // the tickets owned, not 1; a ticket before coins
        {300, 0, 1000, "300", 0, 700, true},  // coins
        {300, 0, 100, "300", 0, 100, false},  // short: the shop
    };
    for (const Case& c : cases) {
        SetItem(EItem::TICKET, c.tickets);
        SetItem(EItem::GOLD, c.coins);
        // Items and price are in place before the panel opens, because the price label is read
        // right after the opening.
        Level()->entranceTicket = c.price;
        // Both counters run on from case to case, so each case measures its own difference.
        const int32_t passive = a().EntryShopPassive();
        const int32_t entries = a().festivalEntryGameNum();
        const auto panel = OpenFestivalPanel();
        EXPECT_EQ(Text(panel->view()->retry_cost_coin_label), c.priceText) << c.price << "/" << c.tickets;
        Click(panel->view()->play_button);
        EXPECT_EQ(panel->isPlay(), c.plays);
        if (c.plays) Click(panel->view()->play_button);  // a second Play while loading takes nothing more
        EXPECT_EQ(a().GetItemNum(EItem::TICKET), c.ticketsAfter);
        EXPECT_EQ(a().GetItemNum(EItem::GOLD), c.coinsAfter);
        // One entry for a game that starts, even after the second click, and none when the shop
        // opens instead.
        EXPECT_EQ(a().festivalEntryGameNum() - entries, c.plays ? 1 : 0);
        EXPECT_EQ(a().EntryShopPassive() - passive, c.plays ? 0 : 1);
        EXPECT_EQ(ui()->IsPanelWillOpened<MShopPanel>(), !c.plays);
        if (c.plays) {
            // Lets the load run through to the board, so that the next case does not open the
            // panel in the middle of it.
            EXPECT_TRUE(RunUntilReal([&] { return ui()->IsPanelWillOpened<MPlayPanel>(); }, 20));
        } else {
            ui()->ClosePanel<MShopPanel>(true);
            ui()->ClosePanel<MFestivalPanel>(true);
        }
        RunFrames(5);
    }
}

// --- the clock ---

TEST_F(EventMissionPanelsTest, TheChapterCountdownReadsTheTimeToTheNextChapterAndStandsEmptyOnTheLast) {
    // The days part appears from a full day on: 59 seconds give no "00d", while 86400 give "01d".
    EXPECT_EQ(MEventMissionPanel::CountdownText(59), "00h00m59s");
    EXPECT_EQ(MEventMissionPanel::CountdownText(86400), "01d00h00m00s");
    const auto panel = OpenFestivalPanel();
    const auto& v = *panel->view();
    // Moves the start of the event back instead of the clock forward. elapse(86400 - 59) makes the
    // Festival 86341 seconds old, which leaves 59 of the first chapter's day.
    const auto elapse = [](int64_t seconds) {
        a().setFirstOpenFestivalDateTime(
            a().currentLocalDT().AddTicks(-seconds * engine::DateTime::TicksPerSecond));
    };
    elapse(86400 - 59);
    RunFrames(1);
    EXPECT_EQ(Text(v.time_label), "00h00m59s");
    // The slider holds the remaining share of a day in percent: 59 * 100 / 86400 is about 0.068.
    EXPECT_NEAR(v.time_progress_slider->value(), 59 * 100.0f / 86400, 1e-3);
    // Past the second chapter's delay: the new chapter's level tab.
    Click(v.easter_note_button);
    // The missions tab was opened just before, so finding the level tab below shows that the
    // change of chapter switched it.
    elapse(86400 + 1);
    RunFrames(1);
    EXPECT_EQ(festival->curRowData()->index, 2);
    EXPECT_EQ(panel->tab(), MEventMissionPanel::ETab::Level);
    // Exactly one day in, the second chapter has just begun and the third is a full day away.
    elapse(86400);
    RunFrames(1);
    EXPECT_EQ(Text(v.time_label), "01d00h00m00s");
    // The last chapter has no next one.
    elapse(3 * 86400);
    RunFrames(2);
    EXPECT_EQ(festival->curRowData()->index, 3);
    EXPECT_EQ(Text(v.time_label), "00h00m00s");
    EXPECT_FLOAT_EQ(v.time_progress_slider->value(), 0);
}

TEST_F(EventMissionPanelsTest, TheEventsEndLeavesForHomeOnce) {
    const auto panel = OpenFestivalPanel();
    int32_t loadings = 0;
    // Kept under a name so that the same handler can be taken off again. It holds a reference to
    // the local counter, so it must be removed before the test returns.
    const engine::Event<VPanel*, EPanelState>::Handler watch = [&loadings](VPanel* p, EPanelState s) {
        if (dynamic_cast<MLoadingPanel*>(p) && s == EPanelState::Opening) ++loadings;
    };
    ui()->onPanelStateChange += watch;
    festival->open = false;
    // The condition is never true, so this runs for its whole span; a second departure in that
    // time would raise the count above 1.
    RunUntilReal([] { return false; }, 2);
    EXPECT_EQ(loadings, 1);
    EXPECT_FALSE(ui()->IsPanelWillOpened(panel.get()));
    ui()->onPanelStateChange -= watch;
}

TEST_F(EventMissionPanelsTest, APanelOpenedWithTheEventClosedAndNoChapterLeavesWithItsChapterTextsEmpty) {
    const auto never = std::make_shared<NeverRunFestival>();
    // Closed before Initialize(), so that no chapter is found there and curRowData() stays null,
    // which the two assertions confirm before the panel opens.
    never->open = false;
    VEntry::instance()->AddModule(never);
    never->Initialize();
    ASSERT_EQ(V::Module<MFestivalModule>(), never);
    ASSERT_EQ(never->curRowData(), nullptr);
    const auto panel = OpenFestivalPanel();
    const auto& v = *panel->view();
    EXPECT_EQ(Text(v.stage_text_label), "");
    EXPECT_EQ(Text(v.level_text_label), "");
    EXPECT_EQ(Text(v.easter_note_title_text_label), "");
    RunFrames(2);
    // With the event closed, the panel leaves through the loading panel within these frames.
    EXPECT_TRUE(ui()->IsPanelWillOpened<MLoadingPanel>());
}

// --- the missions and shop tabs ---

TEST_F(EventMissionPanelsTest, TheMissionsTabClearsItsDotListsUnfinishedMissionsAndShowsTheAllDoneBlock) {
    ASSERT_TRUE(a().isNewTask());
    const auto panel = OpenFestivalPanel();
    const auto& v = *panel->view();
    EXPECT_TRUE(Shown(v.easter_note_warn_image.get()));
    Click(v.easter_note_button);
    EXPECT_FALSE(a().isNewTask());
    EXPECT_FALSE(Shown(v.easter_note_warn_image.get()));
    EXPECT_EQ(panel->rows().size(), a().festivalTaskData.dynamicDataList.size());
    EXPECT_FALSE(Shown(v.easter_note_middle_rect.get()));
    // Completed and then finished, the mission counts as done, and the next click on the tab
    // builds the list one row shorter.
    a().festivalTaskData.dynamicDataList.front()->Complete();
    a().festivalTaskData.dynamicDataList.front()->Finish();
    Click(v.easter_note_button);
    EXPECT_EQ(panel->rows().size(), a().festivalTaskData.dynamicDataList.size() - 1);
    // Start() comes first because the records are in different states: the first is already
    // finished, the others were not touched.
    for (const auto& record : a().festivalTaskData.dynamicDataList) {
        record->Start();
        record->Complete();
        record->Finish();
    }
    Click(v.easter_note_button);
    EXPECT_TRUE(panel->rows().empty());
    EXPECT_TRUE(Shown(v.easter_note_middle_rect.get()));
    EXPECT_FALSE(Shown(v.scroll_layout_rect.get()));
    // The level tab empties the list.
    Click(v.egg_shop_button);
    // The shop rows are there to be cleared; without them the empty list after the next click
    // would prove nothing.
    EXPECT_FALSE(panel->rows().empty());
    Click(v.reborn_quest_button);
    EXPECT_TRUE(panel->rows().empty());
}

TEST_F(EventMissionPanelsTest, TheShopLeavesOutACardBackAlreadyOwned) {
    const auto panel = OpenFestivalPanel();
    Click(panel->view()->egg_shop_button);
    const size_t all = panel->rows().size();
    std::shared_ptr<Festival_shopRowData> back;
    // Goes through the rows actually listed, so the card back it picks is known to be on show
    // before it is marked as owned.
    for (MFestivalItem* item : panel->festivalItems()) {
        if (item->shopData() && item->shopData()->itemType == 2) back = item->shopData();
    }
    ASSERT_NE(back, nullptr) << "the content sells a card back";
    // The first entry of item is the id of the card back; owning it must take exactly one row
    // away.
    a().ModifyPokerBackStyle(back->item[0], true);
    Click(panel->view()->egg_shop_button);
    EXPECT_EQ(panel->rows().size(), all - 1);
}

TEST_F(EventMissionPanelsTest, ALandingWithNoChangeShowsTheCountAndAFailedPurchaseShowsOneBox) {
    SetItem(EItem::FESTIVAL_ITEM, 0);
    const auto panel = OpenFestivalPanel();
    Click(panel->view()->easter_note_button);
    // Blanked first, so that the "0" read below can come from RollItemNum() alone.
    panel->view()->easter_note_egg_num_label->setText("");
    // The count was taken at opening (0) and nothing changed since: no roll of zero steps, the
    // count shows at once.
    panel->RollItemNum();
    EXPECT_EQ(Text(panel->view()->easter_note_egg_num_label), "0");

    // Takes over from the game's statistics module before the callbacks are invoked, so that a
    // report from either of them would be caught.
    auto stats = std::make_shared<CountedPurchases>();
    VEntry::instance()->AddModule(stats);
    auto& sdk = HalcySingleton<HalcyAndroidSDK>::Instance();
    const auto popup = ui()->GetPanel<MNormalPopupPanel>();
    sdk.CallBack.Invoke("false", 987654);  // a key of no product row
    RunFrames(3);
    EXPECT_TRUE(ui()->IsPanelWillOpened(popup.get()));
    EXPECT_TRUE(stats->reported.empty());
    ui()->ClosePanel(popup.get(), true);
    RunFrames(3);
    // With the shop above, the shop's box is the one shown.
    ui()->OpenPanel<MShopPanel>(true, nullptr, VArgs{std::static_pointer_cast<VPanel>(panel)});
    RunFrames(3);
    // The key has no product row here either, so even a successful result is not reported as a
    // purchase.
    sdk.CallBack.Invoke("true", 987654);
    EXPECT_TRUE(stats->reported.empty());
}

// --- the Monthly panel ---

TEST(MMonthlyPanelTextTest, CountdownsAndShopGroups) {
    // The text keeps the two largest units: the 120 seconds are dropped here, and below one day it
    // changes to hours and minutes and drops the 30 seconds.
    EXPECT_EQ(MMonthlyPanel::MonthLeftText(3 * 86400 + 7 * 3600 + 120), "03d 07h");
    EXPECT_EQ(MMonthlyPanel::MonthLeftText(7 * 3600 + 5 * 60 + 30), "07h 05m");
    EXPECT_EQ(MMonthlyPanel::RefillText(14 * 60 + 5), "14m 05s");
    EXPECT_EQ(MMonthlyPanel::NextTasksText(2 * 86400 + 3600), "02d01h");
    struct Case {
        bool cardBack;
        int32_t stock, level, unlock, seeds, price, group;
    } cases[] = {
        {true, 1, 1, 30, 0, 50, 1},     // a card back in stock comes first even while locked
        {false, 2, 30, 30, 50, 50, 2},  // buyable
        {false, 2, 30, 30, 49, 50, 3},  // too dear for now
        {false, 2, 29, 30, 99, 50, 4},  // locked
        {true, 0, 29, 30, 99, 50, 4},   // sold out and locked: among the locked
        {false, 0, 30, 30, 99, 50, 5},  // sold out
    };
    // Limits are inclusive: level 30 opens a row unlocked at 30, and 50 seeds buy at a price of
    // 50, while 49 fall into group 3. The lock is tested before the stock, so a sold-out row at
    // level 29 is in group 4 and not 5.
    for (const Case& c : cases) {
        EXPECT_EQ(MMonthlyPanel::ShopGroup(c.cardBack, c.stock, c.level, c.unlock, c.seeds, c.price), c.group)
            << c.stock << " " << c.level << " " << c.seeds;
    }
}

TEST_F(EventMissionPanelsTest, MonthlyPlaySpendsEnergyStartsTheRefillAndShortOfEnergyOffersTheVideoOnce) {
    auto videos = std::make_shared<OfferedVideos>();
    VEntry::instance()->AddModule(videos);
    videos->Initialize();
    // Starts from full energy, where no refill is running, so that the game Play pays for is the
    // one that starts the countdown.
    SetItem(EItem::ENERGY, monthly->maxEnergy());
    const auto panel = OpenMonthlyPanel();
    ASSERT_NE(panel, nullptr);
    Level(ELevel::MonthlyLevels)->entranceTicket = 1;
    // Set by hand, so that finding it false after Play shows that Play cleared it.
    monthly->isCountDownLock = true;
    ASSERT_TRUE(PlayToBoard(panel));
    EXPECT_EQ(a().GetItemNum(EItem::ENERGY), monthly->maxEnergy() - 1);
    EXPECT_FALSE(monthly->isCountDownLock);
    EXPECT_EQ(a().energyCountDownBeginDateTime().ticks(), a().currentLocalDT().ticks());
    RunFrames(5);

    // Short of energy: the offer; its reward grants the energy once.
    SetItem(EItem::ENERGY, 0);
    Level(ELevel::MonthlyLevels)->entranceTicket = 2;
    ASSERT_TRUE(OpenAndWait(MMonthlyPanel::StaticType()));
    Click(panel->missionView()->play_button);
    EXPECT_FALSE(panel->isPlay());
    EXPECT_TRUE(ui()->IsPanelWillOpened<MIncentiveVideoWindowPanel>());
    const auto window = ui()->GetPanel<MIncentiveVideoWindowPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return window->isOpened(); }, 10));
    EXPECT_EQ(window->adKey(), MIncentiveVideoModule::kMonthlyEnergy);
    // Identifies the video this panel is waiting for; zero means none. OnEnergyVideo compares it
    // with the id that comes with a reward.
    const uint32_t offer = panel->pendingVideo();
    ASSERT_NE(offer, 0u);
    {
        testing_support::LogCapture log;
        // The two calls log one error between them: a foreign id is passed over in silence, and
        // the wrong item under the right id is reported. Neither changes the energy.
        panel->OnEnergyVideo(offer + 1, {10011, 5});  // not the video this panel asked for
        panel->OnEnergyVideo(offer, {10001, 5});      // not energy: refused
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "incentive_video数据表可能有问题"), 1);
        EXPECT_EQ(a().GetItemNum(EItem::ENERGY), 0);
    }
    Click(panel->missionView()->play_button);
    // Read again after the new Play, so that the reward is handed in under the current offer. The
    // first of the two equal calls grants 5 and the second none, so the energy ends at 5 and not
    // 10.
    const uint32_t second = panel->pendingVideo();
    panel->OnEnergyVideo(second, {10011, 5});
    panel->OnEnergyVideo(second, {10011, 5});  // a duplicate reward adds nothing
    EXPECT_EQ(a().GetItemNum(EItem::ENERGY), 5);
    ui()->ClosePanel<MIncentiveVideoWindowPanel>(true);
    RunFrames(3);

    // Without a video: the shop.
    SetItem(EItem::ENERGY, 0);
    // The price is still 2 with no energy owned, so the missing offer is what turns Play to the
    // shop; this counts as one more passive entry.
    videos->offer = false;
    const int32_t passive = a().EntryShopPassive();
    Click(panel->missionView()->play_button);
    EXPECT_TRUE(ui()->IsPanelWillOpened<MShopPanel>());
    EXPECT_EQ(a().EntryShopPassive() - passive, 1);
}

TEST_F(EventMissionPanelsTest, MonthlyMissionsAreListedClaimableFirstAndNamedByPosition) {
    const auto panel = OpenMonthlyPanel();
    ASSERT_NE(panel, nullptr);
    auto& records = a().monthlyTaskData.dynamicDataList;
    ASSERT_GE(records.size(), 2u);
    // The last record is made claimable, so finding it in the first row proves the sorting; with
    // the first record the test would pass on an unsorted list.
    records.back()->Start();
    records.back()->Complete();
    Click(panel->view()->easter_note_button);
    ASSERT_EQ(panel->rows().size(), records.size());
    EXPECT_EQ(panel->monthlyItems().front()->missionData()->key, records.back()->key());
    for (size_t i = 0; i < panel->rows().size(); ++i) {
        // The names count from 1 in the order of the sorted rows, so row 0 is "1". A row without a
        // scene object is skipped.
        if (auto* object = panel->rows()[i]->sceneobject()) {
            EXPECT_EQ(object->name(), std::to_string(i + 1));
        }
    }
}

}  // namespace
}  // namespace Lurix
