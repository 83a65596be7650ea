// The launched game.
#include "tests/game/shell/LaunchedGameFixture.h"

#include "engine/object/Objects.h"
#include "framework/core/V.h"
#include "framework/core/VLaunchManager.h"
#include "game/base/MArchiveModule.h"
#include "game/home/panels/MHomePanel.h"
#include "game/startup/MEntryTemplate.h"

namespace Lurix {

// Starts the game through a launcher, brings it to the home panel and follows it over restarts.
// Launch notes the entry it reached; RunUntilRestarted compares against that note, then renews it
// for the next restart.
void LaunchedGameTest::SetUp() {
    GameTest::SetUp();
    VLaunchManager::ResetForTests();
}

void LaunchedGameTest::TearDown() {
    // Still null when a test never called Launch.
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
    NoteEntry();
}

void LaunchedGameTest::RunUntilRestarted(const VEntry* old) {
    // old is only compared, never dereferenced, as it may be gone already. If it was noted with id
    // 7, the wait ends at an entry whose id is not 7; for an entry not noted, -1 selects the
    // address comparison.
    const int32_t oldId = old == _entry ? _entryId : -1;
    ASSERT_TRUE(RunUntilReal(
        [&] {
            const VEntry* now = VEntry::instance();
            return now != nullptr && (oldId >= 0 ? now->instanceId() != oldId : now != old);
        },
        10));
    ASSERT_TRUE(RunUntilReal([] { return V::ArchiveModule<MArchiveModule>() != nullptr; }, 10));
    ASSERT_TRUE(RunUntilHome());
    NoteEntry();
}

void LaunchedGameTest::NoteEntry() {
    _entry = VEntry::instance();
    _entryId = _entry != nullptr ? _entry->instanceId() : -1;
}

}  // namespace Lurix
