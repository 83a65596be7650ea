// The booted-game fixture of the loading tests.
#include "tests/game/shell/LoadingFixture.h"

#include "framework/core/V.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/ui/VUIModule.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MLevelModule.h"
#include "game/base/MTools.h"
#include "game/base/tables/LevelSheetData.h"
#include "game/home/panels/MHomePanel.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/shell/panels/MLoadingPanel.h"

namespace Lurix {

// Boots the game, swaps in test levels and drives the level loading. A test calls BootToHome
// first, since the other helpers work on the modules and pools of the running entry;
// UseMonthlyLevel then sets the level that LoadLevel loads.
void LoadingTest::SetUp() {
    GameTest::SetUp();
    analytics = std::make_shared<testing_support::RecordingAnalytics>();
    engine::Analytics::SetService(analytics);
    MFirstLoadingPanel::isAppLaunch = true;
}

// The panel reference is let go before the entry is destroyed, and the recorder stays installed
// until the entry is gone.
void LoadingTest::TearDown() {
    firstPanel.reset();
    DestroyEntry();
    engine::Analytics::SetService(nullptr);
    GameTest::TearDown();
}

void LoadingTest::BootToHome(int32_t nextLevel) {
    StartEntry(nextLevel);
    // Kept because the registry forgets the panel once it is destroyed, while tests still ask it
    // isDestroyed.
    firstPanel = V::Panel<MFirstLoadingPanel>();
    ASSERT_NE(firstPanel, nullptr);
    ASSERT_TRUE(RunUntilHome()) << "the home scene was not entered";
}

void LoadingTest::UseMonthlyLevel(int32_t level) {
    // Level 2 finds row 4002; a number past the two rows, such as 50, finds none, and the loading
    // then counts no layouts.
    engine::Json json = {
        {"type", "Lurix.LevelSheetData"}, {"name", MDefine::MONTHLY_LEVELS}, {"rows", engine::Json::array()}};
    json["rows"].push_back(
        {{"key", 4001}, {"index", 4001}, {"layout", {"layout_1", "layout_2"}}, {"sceneID", 20001}});
    json["rows"].push_back(
        {{"key", 4002}, {"index", 4002}, {"layout", {"layout_missing", "layout_2"}}, {"sceneID", 20001}});
    const auto tables = V::Pool<VSheetDataPool>();
    ASSERT_NE(tables, nullptr);
    // In place of the packed Monthly ladder, whose levels are not these.
    if (const auto packed = tables->GetSheet<LevelSheetData>(MDefine::MONTHLY_LEVELS))
        tables->UnLoadAsset(packed);
    ASSERT_NE(tables->LoadFromJson(json), nullptr);
    MTools::ResetForTests();
    V::Module<MLevelModule>()->e_level = ELevel::MonthlyLevels;
    V::ArchiveModule<MArchiveModule>()->setFestivalCurLevel(level);
}

std::shared_ptr<MLoadingPanel> LoadingTest::LoadLevel() {
    const auto panel = V::Panel<MLoadingPanel>();
    // With everything loaded already the panel opens and closes within one frame.
    auto opened = std::make_shared<bool>(false);
    const engine::Event<VPanel*, EPanelState>::Handler watch = [opened, target = panel.get()](VPanel* p,
                                                                                              EPanelState s) {
        if (p == target && s == EPanelState::Opened) *opened = true;
    };
    // Subscribed before the panel is asked to open, or an opening within the same frame would go
    // unseen.
    ui()->onPanelStateChange += watch;
    V::Module<MLevelModule>()->isGoToGame = true;
    ui()->OpenPanel<MLoadingPanel>();
    // The flag must be set first, since a panel that has yet to open may count as closed too.
    // EXPECT lets a timeout still reach the unsubscribing and the return.
    EXPECT_TRUE(RunUntilReal(
        [&] { return *opened && !ui()->IsPanelWillOpened(panel.get()) && panel->isClosed(); }, 10))
        << "the level loading did not finish";
    ui()->onPanelStateChange -= watch;
    return panel;
}

}  // namespace Lurix
