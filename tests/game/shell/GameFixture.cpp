// The booted game.
#include "tests/game/shell/GameFixture.h"

#include "engine/device/DeviceBridge.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/ui/Input.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/resources/VSceneModule.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MDefine.h"
#include "game/base/MTools.h"
#include "game/base/MUIModule.h"
#include "game/guide/MGuideModule.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/play/MPlayGame.h"
#include "game/startup/MEntryTemplate.h"

namespace Lurix {

namespace {
// The level the seven-day login unlocks after (the package's Open table).
constexpr int32_t kSevenDayUnlockLevel = 10;

// What the game keeps for the whole process, as a fresh process has it.
void ResetProcessState() {
    engine::Input::Reset();
    MEntry::FBInit = false;
    HalcySDKUtil::adsRequested = false;
    MHomePanel::ClearCachePanels();
    MHomePanel::checkPanelOpen = false;
    MTools::ResetForTests();
}
}  // namespace

void GameTest::SetUp() {
    EntryTest::SetUp();
    engine::Application::setStreamingAssetsPath(std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets");
    ResetProcessState();
    MUIModule::ResetPathPrefixes();
    // The features tested here are met by a player past the tutorial; its own tests clear this.
    MGuideModule::archiveAllAtLaunch = true;
}

void GameTest::TearDown() {
    EntryTest::TearDown();
    engine::DeviceBridge::Reset();
    engine::Physics::Reset();
    ResetProcessState();
    MGuideModule::archiveAllAtLaunch = false;
}

void GameTest::StartEntry(int32_t nextLevel) {
    entryObject = BuildEntryObject();
    ASSERT_TRUE(RunUntilReal([] { return V::ArchiveModule<MArchiveModule>() != nullptr; }, 10));
    if (nextLevel > 0) V::ArchiveModule<MArchiveModule>()->setNextLevel(nextLevel);
    // A returning player past the seven-day unlock (level 10) was offered the login before; a
    // cycle never begun offers nothing, so the launch's pop-ups leave the home screen up. Tests of
    // the login start their own cycle.
    if (nextLevel > kSevenDayUnlockLevel) V::ArchiveModule<MArchiveModule>()->setSevenDayLoginIsOpend(true);
}

void GameTest::BootGame(int32_t nextLevel) {
    StartEntry(nextLevel);
    ASSERT_TRUE(RunUntilHome()) << "the game did not reach the home scene";
    // A returning player's farm opens the home panel; panels opened later go over it.
    if (V::ArchiveModule<MArchiveModule>()->nextLevel() != MDefine::origin_next_level) {
        ASSERT_TRUE(
            RunUntilReal([] { return V::Panel<MHomePanel>() && V::Panel<MHomePanel>()->isOpened(); }, 10))
            << "the home panel did not open";
    }
}

MHomeScene* GameTest::homeScene() {
    return MScene::Current<MHomeScene>();
}

bool GameTest::StartFirstLevel() {
    StartEntry(1);
    return RunUntilReal(
        [] {
            const auto game = MPlayGame::current();
            return game && game->playPhase() == EPlayPhase::Gaming;
        },
        30);
}

bool GameTest::RunUntilHome() {
    return RunUntilReal(
        [] { return homeScene() != nullptr && V::GameMachine() && !V::GameMachine()->trunkState(); }, 20);
}

std::shared_ptr<VUIModule> GameTest::ui() {
    return V::UIModule();
}

bool GameTest::OpenAndWait(const engine::TypeInfo& type, bool direct) {
    bool opened = false;
    ui()->OpenPanel(type, direct, [&opened](VPanel*) { opened = true; });
    return RunUntilReal([&] { return opened; }, 10);
}

bool GameTest::RunUntilClosed(const engine::TypeInfo& type) {
    return RunUntilReal([&] { return ui()->GetPanel(type)->isClosed(); }, 10);
}

void GameTest::PressBack() {
    engine::Input::QueueKey(engine::Key::Back);
    RunFrames(1);
}

}  // namespace Lurix
