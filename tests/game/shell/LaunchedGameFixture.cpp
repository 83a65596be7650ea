// The launched game.
#include "tests/game/shell/LaunchedGameFixture.h"

#include "engine/object/Objects.h"
#include "framework/core/V.h"
#include "framework/core/VLaunchManager.h"
#include "game/home/panels/MHomePanel.h"
#include "game/shell/MArchiveModule.h"
#include "game/shell/MEntryTemplate.h"

namespace Lurix {

void LaunchedGameTest::SetUp() {
    GameTest::SetUp();
    VLaunchManager::ResetForTests();
}

void LaunchedGameTest::TearDown() {
    if (launcher != nullptr) engine::Object::DestroyImmediate(launcher);
    GameTest::TearDown();
    VLaunchManager::ResetForTests();
}

void LaunchedGameTest::Launch() {
    launcher = StartGame();
    ASSERT_TRUE(RunUntilReal([] { return V::ArchiveModule<MArchiveModule>() != nullptr; }, 10));
    V::ArchiveModule<MArchiveModule>()->setNextLevel(2);
    ASSERT_TRUE(RunUntilHome());
    ASSERT_TRUE(
        RunUntilReal([] { return V::Panel<MHomePanel>() && V::Panel<MHomePanel>()->isOpened(); }, 10));
}

void LaunchedGameTest::RunUntilRestarted(const VEntry* old) {
    ASSERT_TRUE(RunUntilReal([&] { return VEntry::instance() != nullptr && VEntry::instance() != old; }, 10));
    ASSERT_TRUE(RunUntilReal([] { return V::ArchiveModule<MArchiveModule>() != nullptr; }, 10));
    ASSERT_TRUE(RunUntilHome());
}

}  // namespace Lurix
