/*
 * Boots an entry with small test modules added and checks how it registers them, drives them and
 * takes them down. Modules enter through TestEntry::extraModules, which has to be set before the
 * entry is created; their calls are written to one shared list in the order they ran. Boot,
 * frames, pause and quit are then raised through the fixture, and the list, the key-value store
 * and the log are compared. Many tests keep a shared pointer to a module, because its state is
 * read after the entry has let go of it.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/BundleCache.h"
#include "engine/platform/Platform.h"
#include "engine/storage/Storage.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VCallBackModule.h"
#include "framework/core/VConfig.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VLaunchVideo.h"
#include "framework/data/VArchiveModule.h"
#include "framework/resources/VLoadModule.h"
#include "framework/ui/VUIModule.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

using Calls = std::vector<std::string>;
// Shared by all recording modules, so it shows the order between modules and not just the calls of
// one. SetUp empties it.
static Calls g_calls;

// Modules that record which of their operations ran, by name.
class Recording : public VModule {
    ENGINE_TYPE(Recording, VModule)
    virtual std::string tag() const = 0;
    void Initialize() override { g_calls.push_back("init " + tag()); }
    void DoUpdate() override { g_calls.push_back("frame " + tag()); }
    void DoOnGUI() override { g_calls.push_back("gui " + tag()); }
    void DoApplicationPause(bool) override { g_calls.push_back("pause " + tag()); }
};
class ModA : public Recording {
    ENGINE_TYPE(ModA, Recording)
    std::string tag() const override { return "A"; }
};
class ModB : public Recording {
    ENGINE_TYPE(ModB, Recording)
    std::string tag() const override { return "B"; }
};
class ModC : public Recording {
    ENGINE_TYPE(ModC, Recording)
    std::string tag() const override { return "C"; }
};
// Derives from ModB so that it can take that module's place in the registry.
class ModB2 : public ModB {
    ENGINE_TYPE(ModB2, ModB)
    std::string tag() const override { return "B2"; }
};
// Does not record, so its presence never shows in the call list; it stands for a type that is
// looked up before it is added.
class ModX : public VModule {
    ENGINE_TYPE(ModX, VModule)
};
ENGINE_TYPE_DEFINE(Recording, "Lurix.Test.Recording")
ENGINE_TYPE_DEFINE(ModA, "Lurix.Test.ModA")
ENGINE_TYPE_DEFINE(ModB, "Lurix.Test.ModB")
ENGINE_TYPE_DEFINE(ModC, "Lurix.Test.ModC")
ENGINE_TYPE_DEFINE(ModB2, "Lurix.Test.ModB2")
ENGINE_TYPE_DEFINE(ModX, "Lurix.Test.ModX")

// Counts how often the archive is written.
class CountingArchive : public VArchiveModule {
    ENGINE_TYPE(CountingArchive, VArchiveModule)
    static inline int saves = 0;

  protected:
    void WriteJson(engine::Json& out) const override {
        ++saves;
        VArchiveModule::WriteJson(out);
    }
};
ENGINE_TYPE_DEFINE(CountingArchive, "Lurix.Test.CountingArchive")

class VEntryTest : public EntryTest {
  protected:
    void SetUp() override {
        EntryTest::SetUp();
        g_calls.clear();
        CountingArchive::saves = 0;
    }
    // Picks the calls that begin with the prefix and keeps their order, so frame calls do not
    // disturb a check of the initialisation order.
    static Calls Only(const std::string& prefix) {
        Calls out;
        for (const auto& c : g_calls) {
            if (c.rfind(prefix, 0) == 0) out.push_back(c);
        }
        return out;
    }
};

// The registry and the frame list end up in different orders. ModB2 takes over ModB's place for
// initialisation, giving A, B2, C, but is appended for frames, giving A, C, B2. Code that depends
// on the frame order has to allow for that.
TEST_F(VEntryTest, ASubclassTakesItsBasesSlotAndTheEndOfTheList) {
    TestEntry::extraModules = [](VEntry& e) {
        e.AddModule(std::make_shared<ModA>());
        e.AddModule(std::make_shared<ModB>());
        e.AddModule(std::make_shared<ModC>());
        e.AddModule(std::make_shared<ModB2>());
    };
    Boot();
    EXPECT_EQ(Only("init "), (Calls{"init A", "init B2", "init C"}));
    g_calls.clear();
    RunFrames(1);
    EXPECT_EQ(Only("frame "), (Calls{"frame A", "frame C", "frame B2"}));
    // Asking for the base type finds the subclass that replaced it.
    EXPECT_EQ(entry->GetModule<ModB>(), entry->GetModule<ModB2>());
    EXPECT_EQ(entry->GetModule<ModX>(), nullptr);
}

TEST_F(VEntryTest, LookupsAskedBeforeTheRegistryChangesAreAnsweredAfreshAfterIt) {
    std::shared_ptr<ModB> base;
    TestEntry::extraModules = [&](VEntry& e) {
        e.AddModule(std::make_shared<ModA>());
        // The test's own reference keeps the replaced object alive, so its address cannot be
        // reused and the pointer comparisons stay meaningful.
        base = std::make_shared<ModB>();
        e.AddModule(base);
    };
    Boot();
    // Each answered once before the change, so a remembered answer would outlive it.
    ASSERT_EQ(entry->GetModule<ModB>().get(), base.get());
    ASSERT_EQ(entry->GetModule<ModX>().get(), nullptr);
    // Several modules match this base type; the answer is the one registered first.
    ASSERT_EQ(entry->GetModule<Recording>()->tag(), "A");

    const auto replacement = std::make_shared<ModB2>();
    // Modules may also be added after the boot. The replacement receives frames from the next one
    // on, and the module it replaced no longer does.
    entry->AddModule(replacement);
    const auto added = std::make_shared<ModX>();
    entry->AddModule(added);
    EXPECT_EQ(entry->GetModule<ModB>().get(), replacement.get());
    EXPECT_EQ(entry->GetModule<ModB2>().get(), replacement.get());
    EXPECT_EQ(entry->GetModule<ModX>().get(), added.get());
    EXPECT_EQ(entry->GetModule<Recording>()->tag(), "A");
    g_calls.clear();
    RunFrames(1);
    EXPECT_EQ(Only("frame "), (Calls{"frame A", "frame B2"}));
}

// Three outcomes for one registry: the first ModB2 stays, the later base is dropped without a
// message, and the second ModB2 is refused with one error.
TEST_F(VEntryTest, ABaseAfterItsSubclassIsIgnoredAndDuplicatesAreLoggedOnce) {
    testing_support::LogCapture log;
    std::shared_ptr<ModB> lateBase;
    TestEntry::extraModules = [&](VEntry& e) {
        e.AddModule(std::make_shared<ModB2>());
        lateBase = std::make_shared<ModB>();
        e.AddModule(lateBase);
        e.AddModule(std::make_shared<ModB2>());
    };
    Boot();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "重复添加Lurix.Test.ModB2!"), 1);
    // Count matches parts of messages, but "ModB!" is not part of "ModB2!", so this looks for the
    // base alone.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "ModB!"), 0);
    EXPECT_EQ(Only("init "), (Calls{"init B2"}));
    // An ignored module was never taken over, so the entry does not destroy it, unlike one that
    // has been replaced.
    EXPECT_FALSE(lateBase->isDestroyed());
}

TEST_F(VEntryTest, ReplacedModuleIsDestroyed) {
    std::shared_ptr<ModB> base;
    TestEntry::extraModules = [&](VEntry& e) {
        base = std::make_shared<ModB>();
        e.AddModule(base);
        e.AddModule(std::make_shared<ModB2>());
    };
    Boot();
    EXPECT_TRUE(base->isDestroyed());
}

TEST_F(VEntryTest, NothingIsForwardedBeforeTheGameMachineExists) {
    // A launch video holds the boot back, so the entry lives without a game machine.
    TestEntry::withLaunchVideo = true;
    TestEntry::extraModules = [](VEntry& e) { e.AddModule(std::make_shared<ModA>()); };
    CreateEntry();
    RunFrames(3);
    world().RaisePause(true);
    EXPECT_FALSE(entry->bootStarted());
    EXPECT_EQ(V::GameMachine(), nullptr);
    EXPECT_TRUE(g_calls.empty());
    // The pause raised above would save the archive on a running entry; here it must not write
    // one.
    EXPECT_FALSE(engine::KeyValueStore::HasKey(VArchiveModule::kArchiveKey));

    // Once the video has ended the boot reads the configuration and initialises.
    entry->sceneObject()->GetComponentInChildren<VLaunchVideo>(false)->OnVideoEnd();
    world().RaisePause(false);
    // The boot reads files and waits on them, so it is given real time instead of a fixed number
    // of frames.
    ASSERT_TRUE(RunUntilReal([&] { return V::GameMachine() != nullptr; }, 10));
    EXPECT_EQ(Only("init "), (Calls{"init A"}));
}

TEST_F(VEntryTest, GuiPassesReachModulesOnlyWithShowGui) {
    TestEntry::extraModules = [](VEntry& e) { e.AddModule(std::make_shared<ModA>()); };
    Boot();
    RunFrames(2);
    EXPECT_TRUE(Only("gui ").empty());
    // The flag is looked at while running, so changing it takes effect on the very next frame,
    // without a new boot.
    entry->config()->show_gui = true;
    RunFrames(1);
    EXPECT_EQ(Only("gui "), (Calls{"gui A"}));
}

// Pause saves and queues an upload; the quit that follows must see that the save is done. The
// count therefore stays at 1 after both, not 2.
TEST_F(VEntryTest, PauseThenQuitSavesOnceAndQueuesOneUpload) {
    TestEntry::extraModules = [](VEntry& e) { e.AddModule(std::make_shared<CountingArchive>()); };
    Boot();
    // Held here so that it can still be asked after the quit has destroyed the entry.
    auto archive = V::ArchiveModule<CountingArchive>();
    ASSERT_NE(archive, nullptr);
    world().RaisePause(true);
    EXPECT_EQ(Only("pause "), Calls{});
    EXPECT_EQ(CountingArchive::saves, 1);
    EXPECT_EQ(archive->queuedUploadCount(), 1u);
    world().RaiseQuit();
    EXPECT_EQ(CountingArchive::saves, 1);
    EXPECT_EQ(VEntry::instance(), nullptr);
    EXPECT_TRUE(archive->isDestroyed());
    EXPECT_TRUE(engine::KeyValueStore::HasKey(VArchiveModule::kArchiveKey));
}

TEST_F(VEntryTest, QuitWithoutPauseSavesOnceWithoutUpload) {
    TestEntry::extraModules = [](VEntry& e) { e.AddModule(std::make_shared<CountingArchive>()); };
    Boot();
    auto archive = V::ArchiveModule<CountingArchive>();
    world().RaiseQuit();
    EXPECT_EQ(CountingArchive::saves, 1);
    // Quitting does the save by itself, but the upload is queued on the pause path only.
    EXPECT_EQ(archive->queuedUploadCount(), 0u);
}

TEST_F(VEntryTest, StoredArchiveIsReadAndABrokenOneReplaced) {
    {
        // A module outside any entry writes to the same key, which prepares the store for the boot
        // below.
        VArchiveModule stored;
        stored.bind_platform_name = "Facebook";
        stored.SaveAll();
    }
    Boot();
    EXPECT_EQ(V::ArchiveModule()->bind_platform_name, "Facebook");
    DestroyEntry();

    testing_support::LogCapture log;
    // The text is 7 characters long, which is where the "7 bytes" in the expected message comes
    // from.
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, "{broken");
    Boot();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "整个存档丢失 error:"), 1);
    // The text by its length and digest only: it may be huge and holds account ids.
    EXPECT_EQ(log.Count(engine::LogLevel::Error,
                        ",json:7 bytes, md5 " + VArchiveModule::CalculateMD5Hash("{broken")),
              1);
    // The archive starts from its defaults; the "Facebook" of the first boot must not survive in
    // memory.
    EXPECT_TRUE(V::ArchiveModule()->bind_platform_name.empty());
    // The broken text stays until the next save.
    EXPECT_EQ(engine::KeyValueStore::GetString(VArchiveModule::kArchiveKey), "{broken");
}

TEST_F(VEntryTest, TeardownDestroysGameModulesThenFrameworkModulesThenTheMachine) {
    TestEntry::extraModules = [](VEntry& e) { e.AddModule(std::make_shared<ModA>()); };
    Boot();
    // These references outlast the entry, so a module that was merely released, not destroyed,
    // would be noticed.
    auto game = entry->GetModule<ModA>();
    auto callbacks = V::CallBackModule();
    auto ui = V::UIModule();
    auto machine = V::GameMachine();
    DestroyEntry();
    EXPECT_TRUE(game->isDestroyed());
    EXPECT_TRUE(callbacks->isDestroyed());
    EXPECT_TRUE(ui->isDestroyed());
    EXPECT_TRUE(machine->isDestroyed());
    // After teardown the accessors must give null and not the destroyed modules that are still
    // held here.
    EXPECT_EQ(V::UIModule(), nullptr);
    EXPECT_EQ(V::GameMachine(), nullptr);
}

TEST_F(VEntryTest, ASecondEntryRemovesItselfAndLeavesTheLiveEntrysModules) {
    TestEntry::extraModules = [](VEntry& e) { e.AddModule(std::make_shared<ModA>()); };
    Boot();
    auto game = entry->GetModule<ModA>();
    auto callbacks = V::CallBackModule();
    auto ui = V::UIModule();
    auto load = V::LoadModule();
    // On an object of its own (the whole object goes) and beside the live entry (only itself).
    engine::SceneObject* other = engine::SceneObject::Create("Lurix2");
    // The raw pointer must not be used once the component has been added, since the object is
    // destroyed with it; the handle can tell that it is gone.
    engine::Handle<engine::SceneObject> otherHandle(other);
    other->AddComponent<TestEntry>();
    EXPECT_FALSE(otherHandle);
    entry->sceneObject()->AddComponent<TestEntry>();
    // The live entry shares this object, so only the newcomer may go: one component is left.
    EXPECT_EQ(entry->sceneObject()->GetComponents<TestEntry>().size(), 1u);

    EXPECT_EQ(VEntry::instance(), entry);
    for (const auto& module : std::vector<std::shared_ptr<VModule>>{game, callbacks, ui, load}) {
        EXPECT_FALSE(module->isDestroyed()) << module->GetType().name();
    }
    EXPECT_NE(V::GameMachine(), nullptr);
    g_calls.clear();
    RunFrames(1);
    // Exactly one call: the rejected entries neither took the module over nor drive it a second
    // time.
    EXPECT_EQ(Only("frame "), Calls{"frame A"});
}

TEST_F(VEntryTest, TeardownLetsGoOfWhatNothingReferences) {
    Boot();
    auto orphan = std::make_shared<int>(1);
    // A weak pointer does not keep the value alive, and the strong one is moved away below, so
    // expiry shows that the engine's own reference was dropped.
    std::weak_ptr<int> watch = orphan;
    engine::Asset::KeepOrphan(std::move(orphan));
    DestroyEntry();
    EXPECT_TRUE(watch.expired());
}

TEST_F(VEntryTest, FirstRunOfAVersionForgetsTheBundleCacheOnce) {
    const auto marker = std::filesystem::path(engine::BundleCache::folder()) / "marker";
    // Run before both boots, so that each of them finds the same two keys and the same cached
    // file.
    auto seed = [&] {
        engine::KeyValueStore::SetInt("Valid_full_manifest_version_code", 7);
        engine::KeyValueStore::SetInt("Valid_asset_batch_index", 3);
        std::filesystem::create_directories(marker.parent_path());
        std::ofstream(marker) << "x";
    };
    seed();
    Boot();
    // This key marks the version as seen. It is absent on the first boot, which clears the cache
    // and writes it.
    EXPECT_TRUE(engine::KeyValueStore::HasKey(engine::Application::version()));
    EXPECT_FALSE(engine::KeyValueStore::HasKey("Valid_full_manifest_version_code"));
    EXPECT_FALSE(engine::KeyValueStore::HasKey("Valid_asset_batch_index"));
    EXPECT_FALSE(std::filesystem::exists(marker));
    DestroyEntry();

    seed();
    Boot();
    // The version key exists by now, so what was seeded again is left alone.
    EXPECT_EQ(engine::KeyValueStore::GetInt("Valid_full_manifest_version_code"), 7);
    EXPECT_TRUE(std::filesystem::exists(marker));
}

// A game-machine state that completes during its first update.
class Finisher : public VGameState {
    ENGINE_TYPE(Finisher, VGameState)
    using VGameState::VGameState;
    void DoUpdate() override {
        // The phase is set before the base update runs, so that update already sees the state as
        // complete.
        SetPhase(EStatePhase::Complete);
        VGameState::DoUpdate();
    }
};
ENGINE_TYPE_DEFINE(Finisher, "Lurix.Test.Finisher")

TEST_F(VEntryTest, GameMachineCompletionsRunLaterInTheSameFrame) {
    Boot();
    auto machine = V::GameMachine();
    // The boot's launch load holds the machine until it has finished.
    ASSERT_TRUE(RunUntil([&] { return machine->trunkState() == nullptr; }, 200));
    // A state has to be registered with the machine before Enter can find it by type.
    machine->RegistState(std::make_shared<Finisher>(machine.get()));
    // -1 is no frame number, so a callback that never ran fails the final comparison.
    int completedAt = -1;
    machine->Enter<Finisher>(std::make_shared<VStateArgs>([&](bool ok) {
        EXPECT_TRUE(ok);
        // By the time the callback runs the machine has already left the state, so a callback may
        // enter another one.
        EXPECT_EQ(V::GameMachine()->trunkState(), nullptr);
        completedAt = engine::Time::frameCount();
    }));
    RunFrames(1);  // completes during its update
    // Frame numbers are compared to prove there is no extra delay: if the state completes in frame
    // 40, the machine leaves it in frame 41, and the callback must also report 41.
    const int leftAt = engine::Time::frameCount() + 1;
    RunFrames(1);  // left by the machine, delivered by the scheduler in the same frame
    EXPECT_EQ(completedAt, leftAt);
}

}  // namespace
}  // namespace Lurix
