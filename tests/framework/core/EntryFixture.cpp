// Booted-entry fixture.
#include "tests/framework/core/EntryFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "engine/net/Net.h"
#include "engine/object/Objects.h"
#include "engine/platform/Platform.h"
#include "framework/core/V.h"
#include "framework/core/VLaunchVideo.h"
#include "framework/data/VStatisticsSetting.h"

namespace Lurix {

ENGINE_TYPE_DEFINE(TestEntry, "Lurix.Test.TestEntry")

void EntryTest::SetUp() {
    EngineWorldTest::SetUp();
    world().setGuiPassEnabled(true);
    // The entry's state and TestEntry's two settings are static and outlive the fixture object.
    // They are cleared here and again in TearDown, so a test makes its choices after SetUp and
    // before it creates the entry.
    VEntry::ResetForTests();
    TestEntry::extraModules = nullptr;
    TestEntry::withLaunchVideo = false;
    package = temp.path() / "package";
    dataDir = temp.path() / "data";
    std::filesystem::create_directories(package);
    std::filesystem::create_directories(dataDir);
    engine::Application::setStreamingAssetsPath(package.string());
    engine::Application::setPersistentDataPath(dataDir.string());
    engine::Net::setReachability(engine::NetworkReachability::LocalNetwork);
    // The statistics of every booted game stay on the machine: the default log host is a closed
    // loopback port unless a test points it at its own log service.
    VStatisticsSetting::ResetForTests();
    engine::Net::ClearHostOverrides();
    const auto& setting = VStatisticsSetting::instance();
    // The key is built from the setting's own values, so it is read after the reset above.
    // Clearing the overrides must also come first, or this one would be lost.
    engine::Net::SetHostOverride(setting.projectName() + "." + setting.serverAddress(), "http://127.0.0.1:1");
    // Needs the package folder created above. A test that writes its own config replaces the whole
    // file, this line included.
    WriteLocalConfig("UPDATE_MODE = Off\n");
}

void EntryTest::TearDown() {
    // The entry goes first, while the world and the settings it was booted with are still there.
    DestroyEntry();
    TestEntry::extraModules = nullptr;
    TestEntry::withLaunchVideo = false;
    VEntry::ResetForTests();
    VStatisticsSetting::ResetForTests();
    engine::Net::ClearHostOverrides();
    EngineWorldTest::TearDown();
}

void EntryTest::WriteLocalConfig(const std::string& text) {
    std::ofstream(package / "config.ini") << text;
}

TestEntry* EntryTest::CreateEntry() {
    auto* object = engine::SceneObject::Create("Lurix");
    // Built before the entry component is added, so the video is already in place when the entry
    // comes to life.
    if (TestEntry::withLaunchVideo) {
        auto* video = engine::SceneObject::Create("LaunchVideo", object);
        // A clip long enough to hold the boot back until the test ends it.
        auto* player = video->AddComponent<engine::VideoPlayer>();
        player->setClip({"launch", 1080, 1920, 3600});
        video->AddComponent<VLaunchVideo>()->setPlayer(player);
    }
    entry = object->AddComponent<TestEntry>();
    return entry;
}

TestEntry* EntryTest::Boot() {
    CreateEntry();
    // A timeout is recorded as a failure but does not end the test, and the entry is returned
    // either way.
    EXPECT_TRUE(RunUntilReal([] { return V::GameMachine() != nullptr; }, 10))
        << "the entry did not initialise";
    return entry;
}

bool EntryTest::RunUntilReal(const std::function<bool()>& condition, double seconds) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // The condition is checked before the deadline, so one that already holds runs no frame.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        RunFrames(1);
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

void EntryTest::DestroyEntry() {
    // Looks up the live entry, not the stored pointer, so a second call, such as TearDown's after
    // a test's own, finds nothing to destroy.
    if (VEntry* live = VEntry::instance()) engine::Object::DestroyImmediate(live->sceneObject());
    entry = nullptr;
}

}  // namespace Lurix
