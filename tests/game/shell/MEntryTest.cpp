/*
 * Boots the game's entry and checks what stands once the game machine exists: the modules and
 * their order, the collision layers, the archive that was loaded and the first loading panel. Most
 * tests add the entry component to a new object and run frames until V::GameMachine() is set, then
 * ask the global accessors. Test doubles for the statistics and the device record calls, and these
 * have to be in place before the entry starts. The last two tests use the real install package
 * instead of a bare entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "engine/device/DeviceBridge.h"
#include "engine/object/Objects.h"
#include "engine/platform/Application.h"
#include "engine/platform/SystemInfo.h"
#include "engine/storage/Storage.h"
#include "engine/ui/Image.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VLaunchManager.h"
#include "framework/resources/VFirstLoadingPanel.h"
#include "framework/resources/VPoolModule.h"
#include "framework/resources/VSpriteAtlasCollector.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MStatisticsModule.h"
#include "game/startup/MEntry.h"
#include "game/startup/MEntryTemplate.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

class MEntryTest : public EntryTest {
  protected:
    // Adding the component starts the boot, which needs frames to finish, hence the wait. The
    // check is an EXPECT because a gtest ASSERT returns without a value and does not compile in a
    // function that returns a pointer.
    MEntry* BootGame() {
        auto* game = engine::SceneObject::Create("Lurix")->AddComponent<MEntry>();
        EXPECT_TRUE(RunUntilReal([] { return V::GameMachine() != nullptr; }, 10));
        return game;
    }
    // The device side and the collision matrix are process-wide, so they are reset here to keep
    // one test's settings out of the next.
    void TearDown() override {
        engine::DeviceBridge::Reset();
        engine::Physics::Reset();
        EntryTest::TearDown();
    }
    static std::vector<std::string> Names(const std::vector<const engine::TypeInfo*>& types) {
        std::vector<std::string> out;
        for (const auto* t : types) out.emplace_back(t->name());
        return out;
    }
};

// The game's modules in the order in which they are added. Both expectations in the next test are
// derived from this list, so a new module has to be entered at its proper place.
const std::vector<std::string> kGameModules = {
    "MArchiveModule",        "MPoolModule",         "MSegmengtModule",      "MSegABTestModule",
    "MTaskModule",           "MBuildingModule",     "MCropModule",          "MLevelModule",
    "MOpenModule",           "MActivityOpenModule", "MGuideModule",         "MUIModule",
    "MSceneLoadModule",      "MFBModule",           "MSaleModule",          "MGuideDesignEventModule",
    "MIncentiveVideoModule", "MPiggyModule",        "MSevenDayLoginModule", "MIntestitialAdModule",
    "MNotificationModule",   "MLevelRewardModule",  "MLotteryModule",       "MSuperLotteryModule",
    "MToolBasketModule",     "MActivityModule",     "MStatisticsModule",    "MFestivalModule",
    "MMonthlyModule",        "MZuvuNoteModule",     "MRateModule"};

TEST_F(MEntryTest, ModulesTakeTheirOrders) {
    auto* game = BootGame();
    // The framework's four modules come first in the type list, followed by the game's.
    std::vector<std::string> frames = {"VLoadModule", "VCallBackModule", "VAudioModule", "VSceneModule"};
    frames.insert(frames.end(), kGameModules.begin(), kGameModules.end());
    EXPECT_EQ(Names(game->typesList()), frames);

    std::vector<const engine::TypeInfo*> slots;
    for (const auto& m : game->modulesInSlotOrder()) slots.push_back(&m->GetType());
    // Slot order differs from the order of adding: these eight have fixed places at the front,
    // with the game's pool, UI and scene loading modules set between the framework's. The
    // remaining modules follow in the order they were added.
    std::vector<std::string> init = {"VLoadModule", "VCallBackModule",  "MPoolModule",  "VAudioModule",
                                     "MUIModule",   "MSceneLoadModule", "VSceneModule", "MArchiveModule"};
    for (const auto& name : kGameModules) {
        // These four already stand in the fixed part above and would otherwise be expected twice.
        if (name != "MArchiveModule" && name != "MPoolModule" && name != "MUIModule" &&
            name != "MSceneLoadModule") {
            init.push_back(name);
        }
    }
    EXPECT_EQ(Names(slots), init);
    EXPECT_NE(V::ArchiveModule<MArchiveModule>(), nullptr);
    // The framework's accessor must hand out the game's own pool module.
    EXPECT_EQ(V::PoolModule()->GetType().name(), "MPoolModule");
}

// The game's statistics with the funnel steps recorded, registered over the game's own.
class FunnelStatistics : public MStatisticsModule {
    ENGINE_TYPE(FunnelStatistics, MStatisticsModule)
    static inline std::vector<EFunnelType> funnels;
    // Records the step and does not call the base, so the list shows the order and number of the
    // calls.
    void SendFunnelEvent(EFunnelType funnel) override { funnels.push_back(funnel); }
};
ENGINE_TYPE_DEFINE(FunnelStatistics, "Lurix.Test.FunnelStatistics")

class FunnelEntry : public MEntry {
    ENGINE_TYPE(FunnelEntry, MEntry)

  protected:
    void AddAllModules() override {
        MEntry::AddAllModules();
        // Added after the base has added the game's modules, so that this one takes the place of
        // MStatisticsModule.
        AddModule(std::make_shared<FunnelStatistics>());
    }
};
ENGINE_TYPE_DEFINE(FunnelEntry, "Lurix.Test.FunnelEntry")

TEST_F(MEntryTest, InitialisingStartsTheFunnel) {
    // The list is static and outlives a single entry, so steps from an earlier boot have to go
    // first.
    FunnelStatistics::funnels.clear();
    engine::SceneObject::Create("Lurix")->AddComponent<FunnelEntry>();
    ASSERT_TRUE(RunUntilReal([] { return V::GameMachine() != nullptr; }, 10));
    // Must stop the test when the list is empty, since front() on an empty vector is undefined.
    ASSERT_FALSE(FunnelStatistics::funnels.empty());
    EXPECT_EQ(FunnelStatistics::funnels.front(), EFunnelType::start);
    // The start step is sent exactly once, however many other steps follow it.
    EXPECT_EQ(
        std::count(FunnelStatistics::funnels.begin(), FunnelStatistics::funnels.end(), EFunnelType::start),
        1);
}

// The third case reaches level 3 with 2500 MHz, 5 cores and 6144 of memory. The first, fourth and
// fifth each fall short in one of these (2400 MHz, 5120 of memory, 4 cores) and get 2, even where
// the other two values are higher. The second case has the first one's processor but 1536 of
// memory, and drops to 1.
TEST_F(MEntryTest, QualityLevelByDevice) {
    struct Case {
        int mhz, cores, memory, level;
    } cases[] = {
        {2400, 8, 8192, 2}, {2400, 8, 1536, 1}, {2500, 5, 6144, 3}, {2500, 5, 5120, 2}, {3000, 4, 8192, 2}};
    for (const auto& c : cases) EXPECT_EQ(MEntry::ChooseQualityLevel(c.mhz, c.cores, c.memory), c.level);
}

TEST_F(MEntryTest, OnlyPlayerAndWallCollideAndOnlyIn3D) {
    BootGame();
    using engine::Physics;
    using engine::PhysicsSpace;
    // The loops visit ordered pairs, so two different layers that collide count twice, while a
    // layer colliding with itself would count once.
    int colliding3D = 0, colliding2D = 0;
    for (int a = 0; a < Physics::kLayers; ++a) {
        for (int b = 0; b < Physics::kLayers; ++b) {
            colliding3D += !Physics::GetIgnoreLayerCollision(a, b, PhysicsSpace::ThreeD);
            colliding2D += !Physics::GetIgnoreLayerCollision(a, b, PhysicsSpace::TwoD);
        }
    }
    EXPECT_EQ(colliding3D, 2);  // (10, 11) and (11, 10)
    EXPECT_FALSE(Physics::GetIgnoreLayerCollision(10, 11, PhysicsSpace::ThreeD));
    EXPECT_EQ(colliding2D, 0);
}

TEST_F(MEntryTest, TheArchiveIsReadFromTheStoreOrMadeNew) {
    {
        testing_support::LogCapture log;
        BootGame();
        // An empty store is a normal first start: a new archive is made without reporting a loss.
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "整个存档丢失"), 0);
        V::ArchiveModule<MArchiveModule>()->setNextLevel(9);
        // Saved before the entry is destroyed, so the next boot can find level 9 in the store.
        V::ArchiveModule()->SaveAll();
        DestroyEntry();
    }
    BootGame();
    EXPECT_EQ(V::ArchiveModule<MArchiveModule>()->nextLevel(), 9);
    DestroyEntry();

    testing_support::LogCapture log;
    // An unfinished object does not parse. The boot must still succeed, log the loss once and go
    // on with a new archive, which is at level 1.
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, "{");
    BootGame();
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "整个存档丢失 error:"), 1);
    EXPECT_EQ(V::ArchiveModule<MArchiveModule>()->nextLevel(), 1);
}

// Answers the country and counts the calls.
class CountryDevice : public engine::DeviceSide {
  public:
    int calls = 0;
    std::optional<engine::Json> CallStatic(const std::string&, const std::string& method,
                                           const engine::Json&) override {
        if (method != "getGeo") return std::nullopt;
        ++calls;
        // The country stays empty until frame 120. An empty answer counts as not known yet, so the
        // game has to keep asking.
        return engine::Json(engine::Time::frameCount() >= 120 ? "US" : "");
    }
    std::optional<engine::Json> CallActivity(const std::string&, const engine::Json&) override {
        return std::nullopt;
    }
};

TEST_F(MEntryTest, TheCountryIsAskedEverySixtyFramesUntilKnown) {
    auto device = std::make_shared<CountryDevice>();
    engine::DeviceBridge::SetDeviceSide(device);
    BootGame();
    // Frame 300 leaves several polls after the answer turns up at frame 120; 400 is the limit on
    // the wait.
    RunUntil([] { return engine::Time::frameCount() >= 300; }, 400);
    EXPECT_EQ(V::ArchiveModule<MArchiveModule>()->userCountry(), "US");
    const int calls = device->calls;
    // Another 120 frames would hold two polls at one every sixty, so an unchanged count shows that
    // the asking has ended.
    RunFrames(120);
    EXPECT_EQ(device->calls, calls);
}

}  // namespace
}  // namespace Lurix

namespace Lurix {
namespace {

// With the real install package, the entry object carries the first loading panel in place, so
// it opens before any manifest is loaded and the boot reaches its launch without a missing asset.
TEST_F(MEntryTest, TheFirstLoadingPanelComesWithTheEntryObject) {
    // Set before the entry object is built, because the panel's sprites are bound from this
    // package during building.
    engine::Application::setStreamingAssetsPath(std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets");
    testing_support::LogCapture log;
    engine::SceneObject* entryObject = BuildEntryObject();
    engine::SceneObject* copy = entryObject->FindChild("first_loading_panel_canvas/first_loading_panel");
    ASSERT_NE(copy, nullptr);
    // Its sprites are bound from the package before any pool exists, and it asks the pools for none.
    for (const char* path : {"progress_bar", "progress_bar/fill", "button_play"}) {
        // The child is looked up before its component is asked for, so a missing one fails below
        // with its path instead of dereferencing null.
        const auto* image =
            copy->FindChild(path) ? copy->FindChild(path)->GetComponent<engine::Image>() : nullptr;
        ASSERT_NE(image, nullptr) << path;
        EXPECT_NE(image->sprite(), nullptr) << path;
    }
    EXPECT_TRUE(copy->GetComponentsInChildren<VSpriteAtlasCollector>(true).empty());
    ASSERT_TRUE(RunUntilReal(
        [] {
            const auto panel = V::Panel<VFirstLoadingPanel>();
            return panel && panel->isOpened();
        },
        10));
    // The panel that opened is the copy carried by the entry object, not a second one loaded
    // later.
    EXPECT_EQ(V::Panel<VFirstLoadingPanel>()->sceneobject(),
              entryObject->FindChild("first_loading_panel_canvas/first_loading_panel"));
    // The boot is over when the machine exists and has no trunk state left. The log is read after
    // that, so it covers the whole boot.
    ASSERT_TRUE(RunUntilReal([] { return V::GameMachine() && !V::GameMachine()->trunkState(); }, 10));
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "加载到的资源为Null"), 0);
}

TEST_F(MEntryTest, TheStartScreenShowsUntilTheFirstLoadingPanelHasOpened) {
    engine::Application::setStreamingAssetsPath(std::string(ZUVU_PACKAGE_DIR) + "/StreamingAssets");
    // Starts through the launcher, which owns the start screen; BootGame would bypass it.
    engine::SceneObject* launcherObject = StartGame();
    auto* launcher = launcherObject->GetComponent<VLaunchManager>();
    ASSERT_NE(launcher->startUI(), nullptr);
    // Visible right after the start, before the wait below has run any frames towards opening the
    // panel.
    EXPECT_TRUE(launcher->startUI()->activeSelf());
    ASSERT_TRUE(RunUntilReal(
        [] {
            const auto panel = V::Panel<VFirstLoadingPanel>();
            return panel && panel->isOpened();
        },
        10));
    EXPECT_FALSE(launcher->startUI()->activeSelf());
    // The launcher is made by this test and removed by it, immediately, so that it is gone before
    // the fixture is torn down.
    engine::Object::DestroyImmediate(launcherObject);
}

}  // namespace
}  // namespace Lurix
