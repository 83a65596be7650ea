// The game's panel manager: its sixty panels in order, UI short paths, the canvas scaling, play
// time, the product-unlocked queue and the back key of the game panels.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/ui/Screen.h"
#include "framework/core/V.h"
#include "framework/core/VEntry.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VState.h"
#include "framework/resources/VBaseLoadingPanel.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VFirstLoadingPanel.h"
#include "framework/resources/VOtherLoadingPanel.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MUIModule.h"
#include "game/events/MActivityModule.h"
#include "game/events/MMonthlyModule.h"
#include "game/events/panels/MMonthlyPanel.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/home/MBuildingModule.h"
#include "game/home/MCropModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/home/panels/MProductUnlockedPanel.h"
#include "game/home/panels/MTaskPanel.h"
#include "game/levels/panels/MPausePanel.h"
#include "game/monetisation/MIntestitialAdModule.h"
#include "game/shell/panels/MFirstLoadingPanel.h"
#include "game/shell/panels/MLoadingPanel.h"
#include "game/shell/panels/MOtherLoadingPanel.h"
#include "game/shell/panels/MRestoreProgressPanel.h"
#include "tests/game/events/OpenEvents.h"
#include "tests/game/shell/GameFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

TEST(MUIModuleCanvas, MatchFollowsTheScreenAspect) {
    // The match falls in a straight line over width divided by height, from 1 at the reference
    // 0.5625 to 0.5 at 1.3333, and is held at those ends outside them. For 1536 by 2048 the aspect
    // is 0.75, so the match is 1 - 0.5 * (0.75 - 0.5625) / (1.3333 - 0.5625), about 0.8784.
    struct Case {
        const char* name;
        float w, h, match;
    } cases[] = {
        {"reference aspect", 1080, 1920, 1.0f},          {"4:3", 1440, 1080, 0.5f},
        {"3:4, between the two", 1536, 2048, 0.87838f},  {"wider than 4:3", 1920, 1080, 0.5f},
        {"taller than the reference", 1080, 2400, 1.0f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(MUIModule::CanvasMatch(c.w, c.h, 1080, 1920), c.match, 1e-4f);
    }
}

class MUIModuleTest : public GameTest {
  protected:
    // The screen size is static and outlives the game, so it is reset here for the tests that
    // follow, once the game itself has been torn down.
    void TearDown() override {
        GameTest::TearDown();
        engine::Screen::Reset();
    }
    std::shared_ptr<MUIModule> module() { return V::UIModule<MUIModule>(); }
};

// Compared as a whole with the registered type names, so both order and spelling count. The
// unusual spellings are the registered ones; correcting one here alone would make the comparison
// fail.
const std::vector<std::string> kPanels = {"MFirstLoadingPanel",
                                          "MOtherLoadingPanel",
                                          "MHomePanel",
                                          "MLoadingPanel",
                                          "MGameBgPanel",
                                          "MGamingPanel",
                                          "MGameEntryPanel",
                                          "MGameEntryHelpPanel",
                                          "MBalanceWinPanel",
                                          "MBalanceLossPanel",
                                          "MTaskPanel",
                                          "MSettingPanel",
                                          "MLanguagePanel",
                                          "MRestoreProgressPanel",
                                          "MNormalPopupPanel",
                                          "MSceneTipsPanel",
                                          "MShopPanel",
                                          "MSpeedUpPanel",
                                          "MNotEnouchStarsPanel",
                                          "MDoredozPanel",
                                          "MProductsListPanel",
                                          "MFacebookConnectedSuccessPanel",
                                          "MFacebookConnectedLossPanel",
                                          "MProductUnlockedPanel",
                                          "MGameExitPanel",
                                          "MBuyWildPokerPanel",
                                          "MPlayPanel",
                                          "MGuidePanel",
                                          "MSalePanel",
                                          "MNewRatePanel",
                                          "MEmailPanel",
                                          "MRateThanksPanel",
                                          "MMessagePanel",
                                          "MLoadAdPanel",
                                          "MIncentiveVideoWindowPanel",
                                          "MSceneTitlePanel",
                                          "MPiggyBankPanel",
                                          "MPiggyAwardPanel",
                                          "MPiggyIntroductionPanel",
                                          "MSpecialSalePanel",
                                          "MExitPanel",
                                          "MSevenDayLoginPanel",
                                          "MLevelRewardPanel",
                                          "MLotteryPanel",
                                          "MToolBasketPanel",
                                          "MToolBasketHelpPanel",
                                          "MPausePanel",
                                          "MBanAdPanel",
                                          "MPokerBackStylePanel",
                                          "MSuperLotteryPanel",
                                          "MChangeLayoutPanel",
                                          "MFestivalPanel",
                                          "MFestivalHelpPanel",
                                          "MZuvuNotePanel",
                                          "MZuvuNoteExpertSalePanel",
                                          "MMonthlyPanel",
                                          "MMonthlyHelpPanel",
                                          "MActivityValentineLevelPanel",
                                          "MActivityWinFailPanel",
                                          "MActivityHelpPanel"};

// The module's list also holds panels of the framework, so the game's are picked out by the first
// letter of their type name. The two framework loading panels must not be in the list themselves,
// because the game's subclasses take their places.
TEST_F(MUIModuleTest, SixtyPanelsInOrderWithTheGamesLoadingPanels) {
    BootGame();
    std::vector<std::string> games;
    for (const auto* type : module()->logicTypeList()) {
        if (type->name()[0] == 'M') games.emplace_back(type->name());
        EXPECT_NE(type, &VFirstLoadingPanel::StaticType());
        EXPECT_NE(type, &VOtherLoadingPanel::StaticType());
    }
    EXPECT_EQ(games, kPanels);
    // A request for a framework loading panel reaches the game's.
    EXPECT_NE(std::dynamic_pointer_cast<MFirstLoadingPanel>(V::Panel<VFirstLoadingPanel>()), nullptr);
    // The request names the framework type and the cast checks what was really created. A null
    // result would mean that the base panel, or none, had been registered.
    EXPECT_NE(std::dynamic_pointer_cast<MOtherLoadingPanel>(V::Panel<VOtherLoadingPanel>()), nullptr);
}

// Opens and closes the panels one after another in registration order, waiting for each to close
// before the next one opens. A panel that cannot open stops the test at once, while one that fails
// to close is noted and the loop goes on.
TEST_F(MUIModuleTest, EveryGamePanelOpensFromItsTemplateAndCloses) {
    BootGame();
    // The event ladder's panels and their item rows open only while an edition runs.
    V::Module<MActivityModule>()->SetActivityTypeForTest(EActivityType::Valentine);
    // Capturing starts after the boot, so the errors checked at the end come from the panels and
    // not from the start of the game.
    testing_support::LogCapture log;
    int opened = 0;
    for (const auto* type : module()->logicTypeList()) {
        // The loading panels run the boot and the level loading; the others open on their own.
        if (type->name()[0] != 'M' || type->Is(VBaseLoadingPanel::StaticType()) ||
            type == &MLoadingPanel::StaticType()) {
            // Skips the framework's own panels and three of the game's: the first and other
            // loading panels, caught by their base type, and MLoadingPanel, which is named by
            // itself.
            continue;
        }
        ASSERT_TRUE(OpenAndWait(*type, true)) << type->name();
        EXPECT_NE(ui()->GetPanel(*type)->sceneobject(), nullptr) << type->name();
        ui()->ClosePanel(*type, true);
        EXPECT_TRUE(RunUntilClosed(*type)) << type->name();
        ++opened;
    }
    // Guards the filter above: sixty game panels less three leaves 57. Without the count, a
    // condition that skipped too much would let the test pass with hardly a panel opened.
    EXPECT_EQ(opened, 57) << "every game panel but the three loading panels";
    // The desktop has no remote configuration: the first loading panel's close reports the
    // interstitial rules' fallback, which may land inside this loop.
    std::vector<std::string> errors = log.Messages(engine::LogLevel::Error);
    // Removes every copy of that one message and does nothing if there is none, so the result does
    // not depend on when the report arrives.
    std::erase(errors, std::string(MIntestitialAdModule::kRemoteFailed));
    EXPECT_TRUE(errors.empty()) << "no template or asset is missing: " << testing::PrintToString(errors);
}

TEST_F(MUIModuleTest, ShortPathsAreLowerCaseUnderTheUIFolder) {
    VClientSetting* setting = VClientSetting::instance();
    ASSERT_NE(setting, nullptr);
    // A copy of the folders of the shared setting, put back at the end. The checks in between are
    // EXPECTs, which do not leave the test, so a failed one still reaches the restore.
    const auto saved = setting->_bundleFolders;
    setting->_bundleFolders = {"Zuvu_Common", "Zuvu_UI", "Zuvu_Config"};
    // The path prefixes are kept between calls, so they must be dropped whenever the folders
    // change: here to pick up the test's folders, and again at the end so that later tests do not
    // get paths built from them.
    MUIModule::ResetPathPrefixes();
    struct Case {
        const char* name;
        EUIAsset kind;
        const char* path;
    } cases[] = {
        {"Home_Panel", EUIAsset::Panel, "zuvu_ui/assets/vbundles/uipanels/home_panel.prefab"},
        {"Display_Item", EUIAsset::Component, "zuvu_ui/assets/vbundles/uicomponents/display_item.prefab"},
        {"Common", EUIAsset::Atlas, "zuvu_ui/assets/vbundles/spriteatlas/common.spriteatlas"},
        {"Bg.PNG", EUIAsset::Texture, "zuvu_ui/assets/vbundles/2dtextures/bg.png"},
        {"Farm", EUIAsset::Texture, "zuvu_ui/assets/vbundles/2dtextures/farm"},
    };
    // The prefix comes from the folder "Zuvu_UI" although it is not the first in the list. Panels
    // and components gain ".prefab" and atlases ".spriteatlas", while a texture keeps just what
    // its name holds: "Bg.PNG" becomes bg.png and "Farm" stays without an ending.
    for (const auto& c : cases) EXPECT_EQ(MUIModule::GetUIAssetShortPath(c.name, c.kind), c.path) << c.name;
    testing_support::LogCapture log;
    // A value outside the known kinds gives an empty path and exactly one error, whose text ends
    // in the number passed.
    EXPECT_EQ(MUIModule::GetUIAssetShortPath("x", static_cast<EUIAsset>(7)), "");
    EXPECT_EQ(log.Messages(engine::LogLevel::Error), std::vector<std::string>{"未支持的类型=7"});
    setting->_bundleFolders = saved;
    MUIModule::ResetPathPrefixes();
}

TEST_F(MUIModuleTest, TheTemplateCanvasMatchesAFourThirdsScreenHalfAndHalf) {
    // The size has to be set before the boot, so that the template canvas is already scaled for
    // it. 1440 by 1080 is an aspect of 4:3, the end of the range where width and height weigh the
    // same.
    engine::Screen::SetSize(1440, 1080);
    BootGame();
    EXPECT_FLOAT_EQ(module()->templetCanvasScale()->matchWidthOrHeight(), 0.5f);
}

// A trunk state that stays until it is left, as a load does while it runs.
class HoldState : public VState {
    ENGINE_TYPE(HoldState, VState)
    using VState::VState;
};
ENGINE_TYPE_DEFINE(HoldState, "Lurix.Test.HoldState")

TEST_F(MUIModuleTest, PlayTimeCountsWholeSecondsOutsideLoading) {
    BootGame();
    const auto archive = V::ArchiveModule<MArchiveModule>();
    archive->setTotalPlayTime(10);
    // The boot has already run frames, so the timer is cleared to give the counts below a known
    // start.
    module()->timer = 0;
    // One long frame of 1.7 seconds adds a single second, and the timer goes back to 0 instead of
    // keeping 0.7.
    world().RunFrames(1, 1.7);
    EXPECT_EQ(archive->TotalPlayTime(), 11);  // the excess is dropped
    EXPECT_FLOAT_EQ(module()->timer, 0);
    // 59 frames stay just short of a second, and the next two carry the timer past it. Stopping on
    // either side of the sixtieth frame keeps the test clear of rounding in the summed frame
    // times.
    RunFrames(59);
    EXPECT_EQ(archive->TotalPlayTime(), 11);
    RunFrames(2);
    EXPECT_EQ(archive->TotalPlayTime(), 12);

    const auto machine = V::GameMachine();
    machine->RegistState(std::make_shared<HoldState>(machine.get()));
    // With this state current the game counts as loading. Three frames of a full second each then
    // add nothing, and the timer stays at 0 rather than saving the time up for later.
    ASSERT_TRUE(machine->Enter<HoldState>());
    module()->timer = 0;
    world().RunFrames(3, 1.0);
    EXPECT_EQ(archive->TotalPlayTime(), 12);
    EXPECT_FLOAT_EQ(module()->timer, 0);
}

TEST_F(MUIModuleTest, UnlockedCropsAndProductBuildingsQueueTheirPopUp) {
    BootGame();
    // These shared pointers keep both modules alive past DestroyEntry, so that their events can
    // still be raised at the end of the test.
    const auto crops = V::Module<MCropModule>();
    const auto buildings = V::Module<MBuildingModule>();
    // Building 20001 adds nothing to a product; 20002 does.
    buildings->onBuildComplete.Invoke(std::make_shared<MBuildingDynamicData>(20001));
    EXPECT_TRUE(module()->queue.empty());
    EXPECT_TRUE(MHomePanel::cachePanels().empty());

    crops->onCropUnchain.Invoke(std::make_shared<MCropDynamicData>(1));
    buildings->onBuildComplete.Invoke(std::make_shared<MBuildingDynamicData>(20002));
    // The queue keeps the order of the events, crop first, and holds crops and buildings together,
    // told apart here by their keys. The home panel gets one entry for each, under the same index
    // 7.
    ASSERT_EQ(module()->queue.size(), 2u);
    EXPECT_EQ(module()->queue[0]->key(), 1);
    EXPECT_EQ(module()->queue[1]->key(), 20002);
    ASSERT_EQ(MHomePanel::cachePanels().size(), 2u);
    for (const auto& entry : MHomePanel::cachePanels()) EXPECT_EQ(entry.index, 7);

    // The queued pop-up opens the product-unlocked panel.
    CachePanel head = MHomePanel::cachePanels().front();
    // Invoked on a copy of the front entry, so the call does not depend on the list keeping that
    // element in place while the panel opens.
    head.Invoke();
    EXPECT_TRUE(RunUntilReal([&] { return ui()->GetPanel<MProductUnlockedPanel>()->isOpened(); }, 10));

    // Gone with the module: later unlocks reach nobody, and the entries made for this game went
    // with its home panel.
    DestroyEntry();
    // The crop module still exists and raises its event, but the panel manager's handler must be
    // gone. A handler left behind would show up as a new entry in the static list, which is
    // checked next.
    crops->onCropUnchain.Invoke(std::make_shared<MCropDynamicData>(2));
    EXPECT_TRUE(MHomePanel::cachePanels().empty());
}

// Adds nothing to its base; it groups the back key tests under a name of their own.
class MPanelBackKeyTest : public MUIModuleTest {};

// The task panel is opened second and so lies on top. One press must close it and bring back the
// home panel it replaced, without a further call from the test.
TEST_F(MPanelBackKeyTest, TheBackKeyClosesThePanelOnTop) {
    BootGame();
    ASSERT_TRUE(OpenAndWait(MHomePanel::StaticType()));
    ASSERT_TRUE(OpenAndWait(MTaskPanel::StaticType()));
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MTaskPanel::StaticType()));
    // The task panel stood in for the home panel, which opens again.
    EXPECT_TRUE(RunUntil([] { return ui()->GetPanel<MHomePanel>()->isOpened(); }));
}

TEST_F(MPanelBackKeyTest, TheMonthlyPanelTakesTheBackKeyFromEveryPanel) {
    BootGame();
    // Kept in a named local so that the object lives until the end of the test and not just for
    // this line.
    const OpenEvents events = OpenEvents::Install(false, true);
    ASSERT_TRUE(OpenAndWait(MMonthlyPanel::StaticType()));
    ASSERT_TRUE(OpenAndWait(MTaskPanel::StaticType()));
    PressBack();
    // There is no event to wait for when nothing should happen. The frames give a wrongly started
    // close time to finish before both panels are checked.
    RunFrames(30);
    EXPECT_TRUE(ui()->GetPanel<MTaskPanel>()->isOpened());
    EXPECT_TRUE(ui()->GetPanel<MMonthlyPanel>()->isOpened());
}

TEST_F(MPanelBackKeyTest, DuringATutorialStepOnlyThePauseDialogCloses) {
    BootGame();
    // The step lives on this test's stack and the guide panel gets only its address. A pointer
    // that is not null is what marks a tutorial step as running.
    MGuideDynamicData step;
    step._key = 1;
    ui()->GetPanel<MGuidePanel>()->currentDyData = &step;
    ASSERT_TRUE(OpenAndWait(MTaskPanel::StaticType()));
    PressBack();
    RunFrames(30);
    // The press is swallowed: the task panel is on top and would close without the step, as the
    // first back key test shows.
    EXPECT_TRUE(ui()->GetPanel<MTaskPanel>()->isOpened());

    // With the pause dialog opened over the task panel, the same key press during the same step
    // does close something, but only the dialog.
    ASSERT_TRUE(OpenAndWait(MPausePanel::StaticType()));
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MPausePanel::StaticType()));
    EXPECT_TRUE(ui()->GetPanel<MTaskPanel>()->isOpened());
    // Cleared before the step goes out of scope, since the fixture takes the game down afterwards
    // and the panel would still hold its address.
    ui()->GetPanel<MGuidePanel>()->currentDyData = nullptr;
}

TEST_F(MPanelBackKeyTest, TheRestoreDialogClosesFirst) {
    BootGame();
    ASSERT_TRUE(OpenAndWait(MTaskPanel::StaticType()));
    ASSERT_TRUE(OpenAndWait(MRestoreProgressPanel::StaticType()));
    PressBack();
    EXPECT_TRUE(RunUntilClosed(MRestoreProgressPanel::StaticType()));
    // Runs on after the dialog has closed, so that a second close set off by the same press would
    // be seen. One press must take away one panel and leave the task panel open.
    RunFrames(30);
    EXPECT_TRUE(ui()->GetPanel<MTaskPanel>()->isOpened());
}

}  // namespace
}  // namespace Lurix
