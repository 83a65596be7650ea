// The launcher: the first entry, the single-launcher rule, the start screen and restarts.
#include <gtest/gtest.h>

#include "engine/storage/Storage.h"
#include "framework/core/V.h"
#include "framework/core/VLaunchManager.h"
#include "framework/data/VArchiveModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

// Counts in a static, because a restart replaces the archive instance and the total has to span
// both.
class SaveCountingArchive : public VArchiveModule {
    ENGINE_TYPE(SaveCountingArchive, VArchiveModule)
    static inline int saves = 0;

  protected:
    void WriteJson(engine::Json& out) const override {
        ++saves;
        VArchiveModule::WriteJson(out);
    }
};
ENGINE_TYPE_DEFINE(SaveCountingArchive, "Lurix.Test.SaveCountingArchive")

class VLaunchManagerTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        VLaunchManager::ResetForTests();
        SaveCountingArchive::saves = 0;
        // Every entry a launcher creates in these tests runs this hook, so entries made by a
        // restart get the counting archive as well.
        TestEntry::extraModules = [](VEntry& e) { e.AddModule(std::make_shared<SaveCountingArchive>()); };
    }
    void TearDown() override {
        // The entry goes first, while its launcher is still registered; only then is the
        // launcher's static state cleared.
        EntryTest::TearDown();
        VLaunchManager::ResetForTests();
    }

    VLaunchManager* CreateLauncher(engine::SceneObject* startUI = nullptr) {
        auto* object = engine::SceneObject::Create("Launcher");
        if (startUI) startUI->SetParent(object);
        auto* launcher = object->AddComponent<VLaunchManager>();
        launcher->setStartUI(startUI);
        // The launcher creates its entry in its first late step, not in AddComponent, so there is
        // still time to set these values here and for a test to replace them afterwards.
        launcher->setEntryTypeName("Lurix.Test.TestEntry");
        return launcher;
    }
    bool RunUntilBooted() {
        // Waits in real time, up to 10 seconds. The entry exists earlier than the game machine, so
        // this also covers the reading of the configuration.
        return RunUntilReal([] { return V::GameMachine() != nullptr; }, 10);
    }
};

TEST_F(VLaunchManagerTest, TheFirstLateStepCreatesTheEntry) {
    auto* launcher = CreateLauncher();
    EXPECT_EQ(VLaunchManager::instance(), launcher);
    // Creating the launcher makes no entry yet; one frame is needed for that.
    EXPECT_EQ(VEntry::instance(), nullptr);
    RunFrames(1);
    ASSERT_NE(VEntry::instance(), nullptr);
    EXPECT_EQ(launcher->entryInstance(), VEntry::instance()->sceneObject());
    EXPECT_TRUE(VEntry::instance()->IsA<TestEntry>());
    EXPECT_TRUE(RunUntilBooted());
}

TEST_F(VLaunchManagerTest, ASecondLauncherRemovesItself) {
    auto* first = CreateLauncher();
    auto* second = engine::SceneObject::Create("Other")->AddComponent<VLaunchManager>();
    EXPECT_EQ(VLaunchManager::instance(), first);
    EXPECT_TRUE(second->isDestroyed());
    RunFrames(2);
    // The entry belongs to the first launcher, so the second did not create one before it went.
    EXPECT_EQ(VEntry::instance()->sceneObject(), first->entryInstance());
}

TEST_F(VLaunchManagerTest, TwoRestartsInOneFrameSaveTwiceAndMakeOneNewEntry) {
    auto* startUI = engine::SceneObject::Create("StartUI");
    auto* launcher = CreateLauncher(startUI);
    ASSERT_TRUE(RunUntilBooted());
    launcher->CloseStartUI();
    EXPECT_FALSE(startUI->activeSelf());
    // Ids are compared rather than addresses, because a new object could be placed where the old
    // one was.
    const int32_t old = VEntry::instance()->sceneObject()->instanceId();
    const auto oldArchive = V::ArchiveModule();

    // Each call saves at once, so the count is 2 before any frame has run, while the replacement
    // itself is put off and happens once for both.
    launcher->ReStart(true);
    launcher->ReStart(true);
    EXPECT_EQ(SaveCountingArchive::saves, 2);
    EXPECT_TRUE(startUI->activeSelf()) << "the start screen shows from the restart on";
    // The change takes two frames: after the first the old modules are destroyed, after the second
    // the new entry exists.
    RunFrames(1);
    EXPECT_TRUE(oldArchive->isDestroyed());
    RunFrames(1);
    ASSERT_NE(VEntry::instance(), nullptr);
    EXPECT_NE(VEntry::instance()->sceneObject()->instanceId(), old);
    ASSERT_TRUE(RunUntilBooted());
    EXPECT_NE(V::ArchiveModule(), oldArchive);
}

TEST_F(VLaunchManagerTest, ARestartWithoutSavingLeavesTheStoredArchive) {
    // The entry's own archive, read from the store.
    TestEntry::extraModules = nullptr;
    auto* launcher = CreateLauncher();
    ASSERT_TRUE(RunUntilBooted());
    // Held in memory only, as 5, while the store is given 8. A save during the restart would
    // overwrite the 8, and a carried-over archive would still answer 5.
    V::ArchiveModule()->set_request_asset_batch_index(5);
    const std::string restored = R"({"_request_asset_batch_index":8})";
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, restored);
    launcher->ReStart(false);
    RunFrames(2);
    ASSERT_TRUE(RunUntilBooted());
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), restored);
    // The new entry read what was stored, not what the old one held.
    EXPECT_EQ(V::ArchiveModule()->request_asset_batch_index(), 8);
}

TEST_F(VLaunchManagerTest, AFactoryComesBeforeTheTypeName) {
    auto* launcher = CreateLauncher();
    int made = 0;
    // CreateLauncher has already set a type name, so both ways are available and the factory has
    // to win. The object's name then tells which of them was used.
    launcher->setEntryFactory([&made] {
        ++made;
        auto* object = engine::SceneObject::Create("FromFactory");
        object->AddComponent<TestEntry>();
        return object;
    });
    RunFrames(1);
    // The counter shows that the launcher asked for one entry, not one each frame or one for a
    // trial.
    EXPECT_EQ(made, 1);
    ASSERT_NE(VEntry::instance(), nullptr);
    EXPECT_EQ(VEntry::instance()->sceneObject()->name(), "FromFactory");
}

TEST_F(VLaunchManagerTest, AnUnknownEntryTypeIsLoggedOnce) {
    auto* launcher = CreateLauncher();
    // Replaces the valid name before the first late step has used it.
    launcher->setEntryTypeName("Lurix.NoSuchEntry");
    testing_support::LogCapture log;
    // Three frames give the launcher three chances to try again; the single message shows that it
    // does not report the failure each frame.
    RunFrames(3);
    EXPECT_EQ(VEntry::instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "Lurix.NoSuchEntry"), 1);
}

}  // namespace
}  // namespace Lurix
