// The loading panels on the real game: the launch screen's two outcomes and its design event,
// the level loading's counting and its failures, and the way home.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Transform.h"
#include "engine/platform/Application.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "engine/ui/Input.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSceneModule.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MLevelModule.h"
#include "game/base/MUIModule.h"
#include "game/guide/MGuideModule.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/home/MHomeLoader.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/levels/panels/MBalanceLossPanel.h"
#include "game/levels/panels/MGameBgPanel.h"
#include "game/levels/panels/MPlayPanel.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/shell/panels/MExitPanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/shell/panels/MLoadingDesignEvent.h"
#include "game/shell/panels/MLoadingEvents.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/MOtherLoadingPanel.h"
#include "game/shell/panels/MTestModule.h"
#include "tests/game/shell/LoadingFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScopedHandler.h"

namespace Lurix {
namespace {

TEST(MLoadingDesignEventTest, NamesTellTheLoadApart) {
    struct Case {
        bool firstLaunch, appLaunch;
        const char* scene;
        const char* name;
    } cases[] = {
        {true, true, "MHomeScene", "Loading:1.2.3:FirstLaunch:Start:MHomeScene"},
        {false, false, "MHomeScene", "Loading:1.2.3:OtherLaunch:Restart:MHomeScene"},
        {false, true, "", "Loading:1.2.3:OtherLaunch:Start:"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MLoadingDesignEvent::LaunchName("1.2.3", c.firstLaunch, c.appLaunch, c.scene), c.name);
    }
    EXPECT_EQ(MLoadingDesignEvent::SwitchName("1.2.3", "MHomeScene"), "Loading:1.2.3:Loading:MHomeScene");
}

TEST(MLoadingDesignEventTest, SecondsRoundHalvesToEven) {
    const std::pair<double, int32_t> cases[] = {{2.5, 2}, {3.5, 4}, {2.49, 2}, {2.51, 3}, {0.5, 0}};
    for (const auto& [seconds, rounded] : cases)
        EXPECT_EQ(MLoadingDesignEvent::RoundSeconds(seconds), rounded) << seconds;
}

std::string ComponentPath(const char* name) {
    return MUIModule::GetUIAssetShortPath(name, EUIAsset::Component);
}

bool Active(const engine::Component* widget) {
    return widget != nullptr && widget->sceneObject() != nullptr && widget->sceneObject()->activeSelf();
}

// The design events of the loading and the interstitial rules, without the tutorial's, which a
// first launch starts as well.
std::vector<std::pair<std::string, double>> LaunchDesigns(
    const std::vector<std::pair<std::string, double>>& all) {
    std::vector<std::pair<std::string, double>> kept;
    for (const auto& design : all)
        if (design.first.rfind("Tutorial:", 0) != 0) kept.push_back(design);
    return kept;
}

class MLoadingPanelsTest : public LoadingTest {};

// The end-to-end road of a new player: boot, level loading, the board.
TEST_F(MLoadingPanelsTest, ANewPlayerGoesStraightIntoTheFirstLevel) {
    BootToHome();
    const auto loading = V::Panel<MLoadingPanel>();
    bool firstOpenWhileLoading = false;
    ASSERT_TRUE(RunUntilReal(
        [&] {
            if (loading->isOpened() && firstPanel->isOpened()) firstOpenWhileLoading = true;
            const auto play = V::Panel<MPlayPanel>();
            return play && play->isOpened();
        },
        20));
    EXPECT_TRUE(firstOpenWhileLoading);
    EXPECT_TRUE(firstPanel->isOpenGamePanel());
    EXPECT_FALSE(firstPanel->hasShowButtons());
    EXPECT_FALSE(Active(firstPanel->view()->button_play.get()));
    EXPECT_TRUE(ui()->IsPanelWillOpened<MGameBgPanel>());
    EXPECT_FALSE(V::Module<MLevelModule>()->isGoToGame);

    // Level 1 is level_1: twenty plain cards.
    EXPECT_EQ(loading->grass, 0u);
    EXPECT_EQ(loading->loadBackNum(), MLoadingPanel::kFixedLoads);
    const auto components = V::Pool<VComponentPool>();
    EXPECT_EQ(components->idleCount(ComponentPath("poker_grass")), 0);
    EXPECT_EQ(components->idleCount(ComponentPath("poker_def")), 20);
    EXPECT_EQ(components->idleCount(ComponentPath("effect_fly_coin")), 50);

    // The launch screen closed with the level loading and left the registry.
    ASSERT_TRUE(RunUntil([&] { return firstPanel->isDestroyed(); }, 30));
    EXPECT_EQ(V::Panel<MFirstLoadingPanel>(), nullptr);
    EXPECT_TRUE(V::Module<MIntestitialAdModule>()->isFirstLoadingClose);

    // The interstitial rules fall back to the table: there are no remote values on the desktop.
    ASSERT_EQ(LaunchDesigns(analytics->designs).size(), 2u);
    EXPECT_EQ(LaunchDesigns(analytics->designs)[0].first,
              "Loading:" + engine::Application::version() + ":FirstLaunch:Start:MHomeScene");
    EXPECT_EQ(LaunchDesigns(analytics->designs)[1].first, MIntestitialAdModule::kRemoteFailed);
    EXPECT_EQ(engine::KeyValueStore::GetInt(engine::Application::version() + "CompleteLaunchCountKey"), 1);
}

TEST_F(MLoadingPanelsTest, AReturningPlayerGetsThePlayButtonAndTheBackKeyAsksToExit) {
    BootToHome(2);
    ASSERT_TRUE(RunUntil([&] { return firstPanel->hasShowButtons(); }, 300));
    MFirstLoadingPanelView* view = firstPanel->view();
    EXPECT_TRUE(Active(view->button_play.get()));
    EXPECT_FALSE(Active(view->progress_bar.get()));
    EXPECT_FALSE(Active(view->note_text.get()));
    EXPECT_FALSE(Active(view->button_facebook.get()));
    EXPECT_FALSE(ui()->IsPanelWillOpened<MLoadingPanel>());

    engine::Input::QueueKey(engine::Key::Back);
    RunFrames(2);
    EXPECT_TRUE(ui()->IsPanelWillOpened<MExitPanel>());
    ui()->ClosePanel<MExitPanel>(true);
    RunFrames(2);

    view->button_play->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return firstPanel->isDestroyed(); }, 120));
    EXPECT_EQ(V::Panel<MFirstLoadingPanel>(), nullptr);
    EXPECT_FALSE(ui()->IsPanelWillOpened<MLoadingPanel>());
}

// One launch counted per entry; a restart in the same process reports itself as one.
TEST_F(MLoadingPanelsTest, LaunchesAreCountedOncePerEntry) {
    const std::string key = engine::Application::version() + "CompleteLaunchCountKey";
    BootToHome(2);
    ASSERT_TRUE(RunUntil([&] { return firstPanel->hasShowButtons(); }, 300));
    EXPECT_TRUE(MFirstLoadingPanel::isAppLaunch == false);
    RunFrames(30);
    EXPECT_EQ(engine::KeyValueStore::GetInt(key), 1);

    firstPanel.reset();
    DestroyEntry();
    BootToHome(2);
    EXPECT_FALSE(Active(firstPanel->view()->note_text.get()));  // not the first launch of this version
    ASSERT_TRUE(RunUntil([&] { return firstPanel->hasShowButtons(); }, 300));
    RunFrames(30);
    EXPECT_EQ(engine::KeyValueStore::GetInt(key), 2);
    ASSERT_EQ(LaunchDesigns(analytics->designs).size(), 2u);
    const std::string prefix = "Loading:" + engine::Application::version();
    EXPECT_EQ(LaunchDesigns(analytics->designs)[0].first, prefix + ":FirstLaunch:Start:MHomeScene");
    EXPECT_EQ(LaunchDesigns(analytics->designs)[1].first, prefix + ":OtherLaunch:Restart:MHomeScene");
    EXPECT_GE(LaunchDesigns(analytics->designs)[1].second, 0);
}

// A guide that always has a step pending.
class TutorialGuide : public MGuideModule {
    ENGINE_TYPE(TutorialGuide, MGuideModule)
    bool inGuide() const override { return true; }
};
ENGINE_TYPE_DEFINE(TutorialGuide, "Lurix.Test.TutorialGuide")

TEST_F(MLoadingPanelsTest, TheLevelLoadingPreCreatesTheSpecialCardsOfEveryLayout) {
    BootToHome(2);
    UseMonthlyLevel(1);  // layout_1 and layout_2: 3 + 3 grass, one key
    auto panel = LoadLevel();
    EXPECT_EQ(panel->load_index(), 2);
    EXPECT_EQ(panel->grass, 6u);
    EXPECT_EQ(panel->key, 1u);
    EXPECT_EQ(
        panel->special + panel->lockset + panel->water + panel->lockByWater + panel->sun + panel->increase,
        0u);
    EXPECT_EQ(panel->loadBackNum(), 9);
    const auto components = V::Pool<VComponentPool>();
    EXPECT_EQ(components->idleCount(ComponentPath("poker_grass")), 6);
    EXPECT_EQ(components->idleCount(ComponentPath("poker_key")), 1);
    EXPECT_EQ(components->idleCount(ComponentPath("poker_def")), 12);  // the rows of the last layout
    EXPECT_TRUE(ui()->IsPanelWillOpened<MPlayPanel>());
    EXPECT_FALSE(V::Module<MLevelModule>()->isGoToGame);

    entry = nullptr;
    VEntry::instance()->AddModule(std::make_shared<TutorialGuide>());
    ASSERT_TRUE(V::Module<MGuideModule>()->inGuide());
    panel = LoadLevel();
    EXPECT_EQ(panel->loadBackNum(), 10);
    EXPECT_NE(V::Panel<MGuidePanel>()->sceneobject(), nullptr);
}

TEST_F(MLoadingPanelsTest, AFailingLayoutOrAMissingLevelStillFinishes) {
    BootToHome(2);
    {
        testing_support::LogCapture log;
        UseMonthlyLevel(2);  // a layout that does not exist, then layout_2
        const auto panel = LoadLevel();
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "布局加载失败"), 1);
        EXPECT_EQ(panel->load_index(), 2);
        EXPECT_EQ(panel->grass, 3u);
        EXPECT_EQ(panel->key, 1u);
        EXPECT_EQ(panel->loadBackNum(), 9);
    }
    // Neither level 50 nor 49 exists: no layouts, no card views, only the panels.
    UseMonthlyLevel(50);
    const auto components = V::Pool<VComponentPool>();
    const int32_t cardsBefore = components->idleCount(ComponentPath("poker_def"));
    testing_support::LogCapture log;
    const auto panel = LoadLevel();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "找不到关卡 50"), 1);
    EXPECT_EQ(panel->levelRowData(), nullptr);
    EXPECT_EQ(panel->load_index(), 0);
    EXPECT_EQ(panel->loadBackNum(), MLoadingPanel::kFixedLoads - 2);
    EXPECT_EQ(components->idleCount(ComponentPath("poker_def")), cardsBefore);
    EXPECT_TRUE(ui()->IsPanelWillOpened<MPlayPanel>());
}

TEST_F(MLoadingPanelsTest, TheWayHomeClosesTheLevelAndGivesTheHomeScreenBack) {
    BootToHome();  // a new player: level 1 starts by itself
    ASSERT_TRUE(RunUntilReal([] { return V::Panel<MPlayPanel>()->isOpened(); }, 20));
    const auto tables = V::Pool<VSheetDataPool>();
    // Held while the level runs, by the loading screen and by the play.
    EXPECT_EQ(tables->GetAssetUseCount(MLoadingPanel::LayoutPath("level_1")), 2);
    std::vector<std::string> closing;
    // Removed when the test returns: the teardown closes every panel again.
    testing_support::ScopedHandler watch(ui()->onPanelStateChange,
                                         [&closing](VPanel* panel, EPanelState state) {
                                             if (state == EPanelState::Closing)
                                                 closing.emplace_back(panel->GetType().name());
                                         });
    const auto levels = V::Module<MLevelModule>();
    levels->e_level = ELevel::FestivalLevels;
    levels->isGoToGame = false;
    // The close waits on unscaled time: a stopped game clock does not hold it up.
    engine::Time::setTimeScale(0);
    const auto panel = V::Panel<MLoadingPanel>();
    ui()->OpenPanel<MLoadingPanel>();
    ASSERT_TRUE(RunUntil([&] { return panel->isOpened(); }, 120));
    const float openedAt = engine::Time::unscaledTime();
    EXPECT_EQ(levels->e_level, ELevel::AllLevels);  // JudgeLevelMode took the game back to the main ladder
    EXPECT_FALSE(ui()->IsPanelWillOpened<MPlayPanel>());
    EXPECT_FALSE(ui()->IsPanelWillOpened<MGameBgPanel>());
    const std::vector<std::string> levelPanels = {"MPlayPanel", "MGameBgPanel"};
    EXPECT_EQ(
        std::vector<std::string>(closing.begin(), closing.begin() + std::min<size_t>(2, closing.size())),
        levelPanels);

    ASSERT_TRUE(RunUntil([&] { return !ui()->IsPanelWillOpened(panel.get()); }, 120));
    const float closedAfter = engine::Time::unscaledTime() - openedAt;
    EXPECT_NEAR(closedAfter, MLoadingPanel::kHomeCloseDelay, 1.5f / 60);
    ASSERT_TRUE(RunUntil([&] { return panel->isClosed(); }, 120));
    EXPECT_TRUE(ui()->IsPanelWillOpened<MHomePanel>());
    EXPECT_TRUE(MHomePanel::checkPanelOpen);
    EXPECT_EQ(tables->GetAssetUseCount(MLoadingPanel::LayoutPath("level_1")), 0);
    EXPECT_FALSE(levels->isGoToGame);
    engine::Time::setTimeScale(1);
}

// The loading knows the level's screens only by their slots in the base: the way in shows the
// background the level stands on, the way home closes whichever of the level's screens is open,
// the settlement's too.
TEST_F(MLoadingPanelsTest, TheWayInShowsTheBackgroundAndTheWayHomeClosesTheSettlement) {
    BootToHome(2);
    UseMonthlyLevel(1);
    const auto bg = V::Panel<MGameBgPanel>();
    ui()->OpenPanel<MGameBgPanel>(true);
    ASSERT_TRUE(RunUntil([&] { return bg->isOpened(); }, 120));
    GameBgView* view = bg->GetView<GameBgView>();
    ASSERT_TRUE(view && view->background);
    view->background->sceneObject()->SetActive(false);
    LoadLevel();
    EXPECT_TRUE(Active(view->background.get()));

    const auto loss = V::Panel<MBalanceLossPanel>();
    ui()->OpenPanel<MBalanceLossPanel>(true);
    ASSERT_TRUE(RunUntil([&] { return loss->isOpened(); }, 120));
    const auto loading = V::Panel<MLoadingPanel>();
    V::Module<MLevelModule>()->isGoToGame = false;
    ui()->OpenPanel<MLoadingPanel>();
    ASSERT_TRUE(RunUntil([&] { return loading->isOpened(); }, 120));
    ASSERT_TRUE(RunUntil([&] { return loading->isClosed(); }, 120));
    for (const std::shared_ptr<VPanel>& panel : {std::shared_ptr<VPanel>(V::Panel<MPlayPanel>()),
                                                 std::shared_ptr<VPanel>(loss), std::shared_ptr<VPanel>(bg)})
        EXPECT_FALSE(ui()->IsPanelWillOpened(panel.get())) << panel->GetType().name();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MHomePanel>());
}

// The events' part in the loading, seen through a recording stand-in: marked and their panels
// closed on the way in, asked for the panel over the level once it has loaded, closed and cleared
// on the way home. With none installed the play panel opens, as without the event modules.
class RecordingLoadingEvents final : public MLoadingEvents {
  public:
    void MarkOpenEvents() override { calls.emplace_back("mark"); }
    void CloseEventPanels() override { calls.emplace_back("close"); }
    bool OpenMarkedPanel(ELevel ladder) override {
        calls.push_back("open " + std::to_string(static_cast<int32_t>(ladder)));
        return true;
    }
    void ClearMarks() override { calls.emplace_back("clear"); }
    std::vector<std::string> calls;
};

TEST_F(MLoadingPanelsTest, TheInstalledEventsChooseThePanelOverTheLevelAndNoneLeavesThePlayPanel) {
    BootToHome(2);
    UseMonthlyLevel(1);
    MLoadingEvents* const installed = MLoadingEvents::Installed();
    ASSERT_NE(installed, nullptr) << "the events folder installs its part";
    {
        RecordingLoadingEvents events;
        const MLoadingEvents::Installation install(&events);
        const auto panel = LoadLevel();
        EXPECT_EQ(events.calls, (std::vector<std::string>{"mark", "close", "open 4"}));
        EXPECT_FALSE(ui()->IsPanelWillOpened<MPlayPanel>()) << "the event's panel stands in for it";

        events.calls.clear();
        V::Module<MLevelModule>()->isGoToGame = false;
        ui()->OpenPanel<MLoadingPanel>();
        ASSERT_TRUE(RunUntil([&] { return panel->isOpened(); }, 120));
        ASSERT_TRUE(RunUntil([&] { return panel->isClosed(); }, 120));
        EXPECT_EQ(events.calls, (std::vector<std::string>{"close", "clear"}));
    }
    EXPECT_EQ(MLoadingEvents::Installed(), installed) << "gone with its installation";

    UseMonthlyLevel(1);
    const MLoadingEvents::Installation none(nullptr);
    LoadLevel();
    EXPECT_TRUE(ui()->IsPanelWillOpened<MPlayPanel>());
}

// The developer's search loads every layout of the main ladder once and gives each back.
TEST_F(MLoadingPanelsTest, TheLayoutSearchGivesEveryLayoutBack) {
    BootToHome(2);
    auto search = std::make_shared<MTestModule>();
    search->level_max = 3;  // the first two levels of the content
    search->Do();
    const auto tables = V::Pool<VSheetDataPool>();
    ASSERT_TRUE(RunUntil([&] { return search->level == 3; }, 120));
    EXPECT_EQ(search->sb, "AllLevels:  ");  // no card of the content gives cards
    EXPECT_EQ(tables->GetAssetUseCount(MLoadingPanel::LayoutPath("level_1")), 0);
    EXPECT_EQ(tables->GetAssetUseCount(MLoadingPanel::LayoutPath("level_2")), 0);
}

TEST_F(MLoadingPanelsTest, TheSceneSwitchScreenReportsOnceAndWaitsForTheHomeScreen) {
    BootToHome(2);
    ASSERT_TRUE(RunUntil([&] { return firstPanel->hasShowButtons(); }, 300));
    firstPanel->view()->button_play->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return firstPanel->isDestroyed(); }, 120));
    analytics->designs.clear();

    const auto other = V::Panel<MOtherLoadingPanel>();
    const auto before = V::SceneMudule()->currentScene();
    const auto row = V::SheetData<SceneSheetData>()->GetRowData(10001);
    auto loader = std::make_shared<MHomeLoader>(row.get());
    V::Loading2Scene(loader, std::make_shared<MHomeScene>(loader, row.get()), nullptr);
    ASSERT_TRUE(RunUntilReal([&] { return other->isOpened(); }, 10));
    EXPECT_FALSE(Active(other->view()->windMill_image.get()));
    EXPECT_EQ(other->view()->loading_text->text(), "Loading...");

    // The blades turn 120 degrees a second the other way.
    engine::Transform* leaf = other->view()->windMillLeaf_image->sceneObject()->transform();
    const float angle = leaf->localEulerAngles().z;
    RunFrames(6);
    EXPECT_NEAR(std::fmod(angle - leaf->localEulerAngles().z + 360.0f, 360.0f), 12.0f, 0.01f);

    ASSERT_TRUE(RunUntilReal(
        [&] { return V::SceneMudule()->currentScene() != before && other->showRate() == 1; }, 10));
    RunFrames(10);
    EXPECT_TRUE(ui()->IsPanelWillOpened(other.get()));  // the home screen is not back yet
    ui()->OpenPanel<MHomePanel>();
    ASSERT_TRUE(RunUntilReal([&] { return !ui()->IsPanelWillOpened(other.get()) && other->isClosed(); }, 10));
    ASSERT_EQ(LaunchDesigns(analytics->designs).size(), 1u);
    EXPECT_EQ(LaunchDesigns(analytics->designs)[0].first,
              MLoadingDesignEvent::SwitchName(engine::Application::version(), "MHomeScene"));
}

// The level loading panel and the scene-switch screen are built from one template and so draw
// through one canvas and camera: the level loading closing must leave the other screen shown.
TEST_F(MLoadingPanelsTest, TheLevelLoadingClosingLeavesTheSceneSwitchScreenShown) {
    BootToHome(2);
    ASSERT_TRUE(RunUntil([&] { return firstPanel->hasShowButtons(); }, 300));
    firstPanel->view()->button_play->onClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return firstPanel->isDestroyed(); }, 120));

    const auto other = V::Panel<MOtherLoadingPanel>();
    const auto loading = V::Panel<MLoadingPanel>();
    ASSERT_EQ(other->canvas(), loading->canvas());
    ui()->OpenPanel<MOtherLoadingPanel>();
    ASSERT_TRUE(RunUntilReal([&] { return other->isOpened(); }, 10));
    V::Module<MLevelModule>()->isGoToGame = false;
    ui()->OpenPanel<MLoadingPanel>();
    ASSERT_TRUE(RunUntil([&] { return loading->isOpened(); }, 120));
    ASSERT_TRUE(RunUntil([&] { return loading->isClosed(); }, 120));

    EXPECT_TRUE(other->isOpened());
    EXPECT_TRUE(other->canvas()->enabled());
    EXPECT_TRUE(other->camera()->enabled());
    EXPECT_TRUE(other->graphicRaycaster()->enabled());
    EXPECT_GT(other->camera()->depth(), static_cast<float>(VDefine::Panel_Camera_Depth_Start));
}

}  // namespace
}  // namespace Lurix
