// The game's launch completion on the packed content: the device services it starts, in order,
// the first scene it switches to (and the fallback area), the camera intro, the pause dialog when
// the player comes back to a level, and the records a desktop run leaves in the data folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/device/DeviceBridge.h"
#include "engine/device/RecordingStoreBilling.h"
#include "engine/device/RemoteConfig.h"
#include "engine/device/SocialLogin.h"
#include "engine/object/Objects.h"
#include "engine/storage/Storage.h"
#include "framework/core/V.h"
#include "framework/core/VGameMachine.h"
#include "framework/core/VLaunchManager.h"
#include "framework/data/VArchiveModule.h"
#include "framework/resources/VLoadingState.h"
#include "game/base/HalcySDKUtil.h"
#include "game/base/MArchiveModule.h"
#include "game/base/MSegmengtModule.h"
#include "game/base/tables/ProductSheetData.h"
#include "game/events/MMonthlyModule.h"
#include "game/guide/MGuideDesignEventModule.h"
#include "game/guide/MGuideModule.h"
#include "game/guide/panels/MGuidePanel.h"
#include "game/home/MHomeLoader.h"
#include "game/home/MHomeScene.h"
#include "game/home/panels/MHomePanel.h"
#include "game/levels/panels/MGamingPanel.h"
#include "game/levels/panels/MPausePanel.h"
#include "game/monetisation/HalcySdk.h"
#include "game/startup/MEntryTemplate.h"
#include "tests/game/shell/GameFixture.h"
#include "tests/support/LogCapture.h"
#include "tests/support/RecordingSocialLogin.h"

namespace Lurix {
namespace {

// Every double notes its calls here, so the order across services shows.
std::vector<std::string> steps;

class StepDesign : public MGuideDesignEventModule {
    ENGINE_TYPE(StepDesign, MGuideDesignEventModule)
    void NewDesign(int32_t index) override { steps.push_back("design " + std::to_string(index)); }
};
ENGINE_TYPE_DEFINE(StepDesign, "Lurix.Test.StepDesign")

class TutorialGuide : public MGuideModule {
    ENGINE_TYPE(TutorialGuide, MGuideModule)
    static inline bool pending = false;
    bool inGuide() const override { return pending; }
};
ENGINE_TYPE_DEFINE(TutorialGuide, "Lurix.Test.TutorialGuide")

class ChosenSegment : public MSegmengtModule {
    ENGINE_TYPE(ChosenSegment, MSegmengtModule)
    static inline bool chosen = false;
    bool hasSegmengtRow() const override { return chosen; }
    void SendFirebaseProperty() override { steps.push_back("segment properties"); }
};
ENGINE_TYPE_DEFINE(ChosenSegment, "Lurix.Test.ChosenSegment")

class OpenMonthlyEvent : public MMonthlyModule {
    ENGINE_TYPE(OpenMonthlyEvent, MMonthlyModule)
    static inline bool open = false;
    bool monthlyIsOpen() override { return open; }
    void CountDownResetAll() override { steps.push_back("monthly reset"); }
};
ENGINE_TYPE_DEFINE(OpenMonthlyEvent, "Lurix.Test.OpenMonthlyEvent")

// The game entry with recording modules in place of the guide's, the segments' and the Monthly event's.
class StepEntry : public MEntry {
    ENGINE_TYPE(StepEntry, MEntry)

  protected:
    void AddAllModules() override {
        MEntry::AddAllModules();
        AddModule(std::make_shared<StepDesign>());
        AddModule(std::make_shared<TutorialGuide>());
        AddModule(std::make_shared<ChosenSegment>());
        AddModule(std::make_shared<OpenMonthlyEvent>());
    }
};
ENGINE_TYPE_DEFINE(StepEntry, "Lurix.Test.StepEntry")

class StepLogin : public testing_support::RecordingSocialLogin {
  public:
    void Init() override {
        steps.push_back("social init");
        RecordingSocialLogin::Init();
    }
};

// Notes each fetch with the game machine's trunk state at that moment (whether the scene switch
// had begun); throws when told to.
class StepRemoteConfig : public engine::RemoteConfigService {
  public:
    bool throwOnFetch = false;
    void Fetch(std::function<void(bool)> done) override {
        const auto machine = V::GameMachine();
        const bool switching = machine && machine->trunkState() &&
                               std::dynamic_pointer_cast<VLoadingState>(machine->trunkState()) != nullptr;
        steps.push_back(std::string("fetch") + (switching ? " while switching" : " before the switch"));
        if (throwOnFetch) throw std::runtime_error("no network");
        if (done) done(false);
    }
    bool Activate() override { return false; }
    std::optional<std::string> Value(const std::string&) const override { return std::nullopt; }
};

// The store billing: notes its initialisation.
class StepBilling : public engine::RecordingStoreBilling {
  public:
    void Init(const std::vector<std::string>& ids) override {
        steps.push_back("billing init");
        RecordingStoreBilling::Init(ids);
    }
};

// The device side: notes the ad calls (not the country polls).
class StepDevice : public engine::DeviceSide {
  public:
    std::string country;
    int countryCalls = 0;
    std::string productIds;
    std::optional<engine::Json> CallStatic(const std::string&, const std::string& method,
                                           const engine::Json&) override {
        if (method == "getGeo") {
            ++countryCalls;
            return engine::Json(country);
        }
        steps.push_back("device " + method);
        return std::nullopt;
    }
    std::optional<engine::Json> CallActivity(const std::string& method, const engine::Json& args) override {
        if (method == "init") {
            steps.push_back("device init");
            productIds = args.at(0).get<std::string>();
        }
        return std::nullopt;
    }
};

class MEntryLaunchTest : public GameTest {
  protected:
    void SetUp() override {
        GameTest::SetUp();
        steps.clear();
        TutorialGuide::pending = false;
        ChosenSegment::chosen = false;
        OpenMonthlyEvent::open = false;
        login = std::make_shared<StepLogin>();
        engine::SocialLogin::SetCurrent(login);
        remote = std::make_shared<StepRemoteConfig>();
        engine::RemoteConfig::SetService(remote);
        device = std::make_shared<StepDevice>();
        engine::DeviceBridge::SetDeviceSide(device);
        billing = std::make_shared<StepBilling>();
        engine::StoreBilling::SetCurrent(billing);
    }
    void TearDown() override {
        GameTest::TearDown();
        engine::SocialLogin::SetCurrent(nullptr);
        engine::RemoteConfig::SetService(nullptr);
        engine::StoreBilling::SetCurrent(nullptr);
        VLaunchManager::ResetForTests();
    }
    void BootSteps() {
        entryObject = BuildEntryObject(StepEntry::StaticType());
        ASSERT_TRUE(RunUntilHome()) << "the game did not reach the home scene";
    }
    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    std::shared_ptr<StepLogin> login;
    std::shared_ptr<StepRemoteConfig> remote;
    std::shared_ptr<StepDevice> device;
    std::shared_ptr<StepBilling> billing;
};

TEST_F(MEntryLaunchTest, TheHomePathStartsTheServicesInOrder) {
    BootSteps();
    // The ads are asked for once, on the device's UI thread, before the rest starts.
    EXPECT_EQ(steps, (std::vector<std::string>{"device onLoadAds", "design 1", "social init",
                                               "fetch while switching", "device init"}));
    // The store hears of the products of the table the game reads now (the Monthly event is closed),
    // in table order.
    const auto products = V::SheetData<ProductSheetData>("product_B");
    ASSERT_FALSE(products->rows().empty());
    std::string joined;
    for (const auto& row : products->rows()) joined += (joined.empty() ? "" : ",") + row->googleplay;
    EXPECT_EQ(device->productIds, joined);
    EXPECT_TRUE(MEntry::FBInit);
    const auto scene = homeScene();
    ASSERT_NE(scene, nullptr);
    ASSERT_NE(scene->sceneRowData(), nullptr);
    EXPECT_EQ(scene->sceneRowData()->key, 10001);
    EXPECT_TRUE(ui()->GetPanel<MGuidePanel>()->isClosed());
    // The loader built the home panel ahead; nothing holds it back once the home scene is there.
    EXPECT_NE(ui()->GetPanel<MHomePanel>()->sceneobject(), nullptr);
    EXPECT_TRUE(OpenAndWait(MHomePanel::StaticType()));
}

TEST_F(MEntryLaunchTest, ThePendingTutorialOpensFirstAndTheSceneFollows) {
    TutorialGuide::pending = true;
    // A player in the tutorial: its steps of level 3 are not archived yet.
    MGuideModule::archiveAllAtLaunch = false;
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, R"({"_nextLevel": 3})");
    BootSteps();
    // No first-level design event past level 1, only the farm's own for level 3; the fetch ran before
    // the switch waited for the panel.
    EXPECT_EQ(steps, (std::vector<std::string>{"device onLoadAds", "social init", "fetch before the switch",
                                               "device init", "design 38"}));
    EXPECT_TRUE(ui()->GetPanel<MGuidePanel>()->isOpened());
}

TEST_F(MEntryLaunchTest, SocialLoginIsInitialisedOncePerProcess) {
    engine::SceneObject::Create("Launcher")->AddComponent<VLaunchManager>()->setEntryFactory([] {
        return BuildEntryObject(StepEntry::StaticType());
    });
    ASSERT_TRUE(RunUntilHome());
    VEntry* first = VEntry::instance();
    // The restarted entry may stand where this one stood once it is freed.
    const std::weak_ptr<engine::Object> firstGone = first->weak_from_this();
    VLaunchManager::instance()->ReStart(true);
    ASSERT_TRUE(RunUntilReal(
        [&] { return VEntry::instance() && (VEntry::instance() != first || firstGone.expired()); }, 10));
    ASSERT_TRUE(RunUntilHome());
    EXPECT_EQ(login->calls, std::vector<std::string>{"Init"});
    // The rest of the launch ran again.
    EXPECT_EQ(std::count(steps.begin(), steps.end(), "fetch while switching"), 2);
}

TEST_F(MEntryLaunchTest, AMissingAreaFallsBackToTheFirstOne) {
    engine::KeyValueStore::SetString(VArchiveModule::kArchiveKey, R"({"_previousMainScene": 99999})");
    testing_support::LogCapture log;
    BootSteps();
    EXPECT_EQ(V::ArchiveModule<MArchiveModule>()->PreviousMainScene(), 99999);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "找不到场景配置 99999"), 1);
    ASSERT_NE(homeScene()->sceneRowData(), nullptr);
    EXPECT_EQ(homeScene()->sceneRowData()->key, 10001);
}

TEST_F(MEntryLaunchTest, AFailingRemoteFetchIsLoggedAndDoesNotStopTheLaunch) {
    testing_support::LogCapture log;
    remote->throwOnFetch = true;
    BootSteps();
    EXPECT_EQ(steps.back(), "device init");
    EXPECT_EQ(log.Count(engine::LogLevel::Exception, "Remote configuration fetch failed: no network"), 1);
}

TEST_F(MEntryLaunchTest, TheCameraClosesInOverThreeSeconds) {
    BootSteps();
    engine::Camera* camera = homeScene()->camera();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->sceneObject()->name(), "Camera");
    // Found again while the level screens have it switched off.
    camera->setEnabled(false);
    EXPECT_EQ(homeScene()->camera(), camera);
    camera->setEnabled(true);

    // The follow rig's lens closes in once the farm is set up; the camera eases after it and
    // settles on it.
    ASSERT_TRUE(RunUntil([&] { return homeScene()->followCamera() != nullptr; }, 300));
    engine::FollowCamera* rig = homeScene()->followCamera();
    homeScene()->DoFocus();
    EXPECT_FLOAT_EQ(rig->fieldOfView, 30);
    RunFrames(90);  // half way, and half the way in
    EXPECT_NEAR(rig->fieldOfView, 27.5f, 0.1f);
    EXPECT_GT(camera->fieldOfView(), rig->fieldOfView);
    RunFrames(95);
    EXPECT_FLOAT_EQ(rig->fieldOfView, 25);
    RunFrames(60);
    EXPECT_FLOAT_EQ(camera->fieldOfView(), 25);
}

TEST_F(MEntryLaunchTest, TheSlowPollFollowsTheCountryAndTheMonthlyEvent) {
    ChosenSegment::chosen = true;
    BootSteps();
    steps.clear();
    RunFrames(120);
    EXPECT_TRUE(steps.empty());  // no country yet, the event closed
    device->country = "US";
    RunFrames(60);
    EXPECT_EQ(V::ArchiveModule<MArchiveModule>()->userCountry(), "US");
    EXPECT_EQ(steps, std::vector<std::string>{"segment properties"});
    const int calls = device->countryCalls;
    OpenMonthlyEvent::open = true;
    RunFrames(120);
    EXPECT_EQ(device->countryCalls, calls);
    // The new player's first level runs meanwhile and sends its tutorial design events.
    std::erase_if(steps, [](const std::string& step) { return step.starts_with("design "); });
    EXPECT_EQ(steps, (std::vector<std::string>{"segment properties", "monthly reset", "monthly reset"}));
}

TEST_F(MEntryLaunchTest, ComingBackToALevelShowsThePauseDialog) {
    BootSteps();
    // On the home screen with no level, a resume changes nothing.
    world().RaisePause(true);
    world().RaisePause(false);
    RunFrames(5);
    EXPECT_TRUE(ui()->GetPanel<MPausePanel>()->isClosed());

    ASSERT_TRUE(OpenAndWait(MGamingPanel::StaticType()));
    world().RaisePause(true);
    EXPECT_TRUE(ui()->GetPanel<MGamingPanel>()->isOpened());
    world().RaisePause(false);
    ASSERT_TRUE(RunUntilReal([&] { return ui()->GetPanel<MPausePanel>()->isOpened(); }, 10));
    EXPECT_TRUE(ui()->GetPanel<MGamingPanel>()->isClosed());
}

// A desktop run as a person makes it: the first day, then back the next day. The desktop device
// services leave their records under the data folder.
TEST_F(MEntryLaunchTest, TwoDaysOfPlayLeaveTheirDeviceRecords) {
    engine::SocialLogin::SetCurrent(nullptr);
    engine::RemoteConfig::SetService(nullptr);
    engine::DeviceBridge::Reset();
    BootGame();
    EXPECT_EQ(V::ArchiveModule<MArchiveModule>()->LoginDayCount(), 1);
    world().RaiseQuit();  // the window closes: the archive is saved and the entry goes

    engine::Clock::Pin(TestNow().AddDays(1));
    BootGame();
    EXPECT_EQ(V::ArchiveModule<MArchiveModule>()->LoginDayCount(), 2);
    const auto device = dataDir / "device";
    const std::string analytics = ReadFile(device / "analytics.jsonl");
    EXPECT_NE(analytics.find(R"("call":"initialize")"), std::string::npos) << analytics;
    EXPECT_NE(analytics.find(R"("itemId":"StartingResource")"), std::string::npos) << analytics;
    // The second day is the first retention mark of the attribution table.
    const std::string attribution = ReadFile(device / "attribution.jsonl");
    EXPECT_NE(attribution.find(R"("token":"qw7b3p")"), std::string::npos) << attribution;
    EXPECT_NE(ReadFile(device / "social_login.jsonl").find("Init"), std::string::npos);
}

}  // namespace
}  // namespace Lurix
