/*
 * Checks the bridge to the device and the desktop services behind analytics and remote config.
 * Calls to a device side answer at once, while UI calls, messages and fetches are held until a
 * frame runs. The fixture sends the data path to a temporary folder, so the tests can read the
 * records and write the settings as plain files. Services and bridge are static state, and
 * tear-down clears them for the next test.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/object/Objects.h"
#include "engine/platform/Application.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TempFolder.h"

namespace {

// A device side that answers one static method and records every call.
class FakeDevice : public engine::DeviceSide {
  public:
    std::vector<std::string> calls;
    // Logs the call before answering, so calls without an answer are listed too. An empty optional
    // means the side has no answer, which differs from an answer holding a JSON null.
    std::optional<engine::Json> CallStatic(const std::string& cls, const std::string& method,
                                           const engine::Json& args) override {
        calls.push_back(cls + "." + method + args.dump());
        if (method == "getGeo") return engine::Json("DE");
        return std::nullopt;
    }
    std::optional<engine::Json> CallActivity(const std::string& method, const engine::Json&) override {
        calls.push_back("activity." + method);
        return engine::Json(true);
    }
};

// Keeps each argument sent to OnPay, so a test can see that a message addressed by object name
// reached a component on that object.
class Receiver : public engine::Component {
    ENGINE_TYPE(Receiver, engine::Component)
    Receiver() {
        AddMessageHandler("OnPay", [this](const std::string& arg) { received.push_back(arg); });
    }
    std::vector<std::string> received;
};
ENGINE_TYPE_DEFINE(Receiver, "Test.DeviceReceiver")

class DeviceTest : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        engine::Application::setPersistentDataPath(dir.string());
    }
    void TearDown() override {
        // The bridge and the services are reset before the base class takes the world down.
        engine::DeviceBridge::Reset();
        engine::Analytics::SetService(nullptr);
        engine::RemoteConfig::SetService(nullptr);
        engine::Application::Reset();
        EngineWorldTest::TearDown();
    }
    testing_support::TempFolder temp{"zuvu-device"};
    // Initialized from temp, so it must stay declared after it: members are set up in order of
    // declaration.
    std::filesystem::path dir = temp.path();
};

TEST_F(DeviceTest, CallsAnswerNothingWithoutADeviceAndReachTheInstalledSide) {
    EXPECT_FALSE(engine::DeviceBridge::hasDevice());
    // With no side installed a call gives an empty answer, so callers need no check beforehand.
    EXPECT_FALSE(engine::DeviceBridge::CallStatic("sdk.Agent", "getGeo").has_value());
    auto device = std::make_shared<FakeDevice>();
    engine::DeviceBridge::SetDeviceSide(device);
    EXPECT_EQ(engine::DeviceBridge::CallStatic("sdk.Agent", "getGeo"), engine::Json("DE"));
    EXPECT_FALSE(engine::DeviceBridge::CallStatic("sdk.Agent", "other", {1, "x"}).has_value());
    // The arguments are logged as a JSON array right after the method name. Leaving them out gives
    // [], and {1, "x"} gives [1,"x"].
    EXPECT_EQ(device->calls, (std::vector<std::string>{"sdk.Agent.getGeo[]", R"(sdk.Agent.other[1,"x"])"}));
}

TEST_F(DeviceTest, UiThreadCallsAndMessagesArriveAtTheNextFrame) {
    auto* object = engine::SceneObject::Create("PayReceiver");
    auto* receiver = object->AddComponent<Receiver>();
    std::vector<std::string> order;
    engine::DeviceBridge::RunOnUiThread([&] {
        order.push_back("ui");
        // Sent from within the UI call, the message still arrives in the same frame, so one
        // RunFrames covers both.
        engine::DeviceBridge::SendMessage("PayReceiver", "OnPay", "1,true|gold_pack");
    });
    EXPECT_TRUE(order.empty());
    RunFrames(1);
    EXPECT_EQ(order, std::vector<std::string>{"ui"});
    EXPECT_EQ(receiver->received, std::vector<std::string>{"1,true|gold_pack"});

    // Capture starts before the send, since the warning is logged when the message is delivered in
    // the next frame.
    testing_support::LogCapture log;
    engine::DeviceBridge::SendMessage("Nobody", "OnPay", "x");
    RunFrames(1);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning, "no object named Nobody"), 1);
}

TEST_F(DeviceTest, DesktopServicesRecordJsonLines) {
    engine::Analytics::DesignEvent("tutorial:step1");
    engine::Analytics::ResourceEvent(engine::ResourceFlow::Sink, "coin", 100, "booster", "undo");
    // Each event is one line of JSON in the order of the calls, so the first line is the design
    // event and the second the resource event.
    std::ifstream in(engine::DeviceRecord::PathOf("analytics"));
    std::string first, second;
    std::getline(in, first);
    std::getline(in, second);
    EXPECT_EQ(engine::Json::parse(first)["event"], "tutorial:step1");
    const auto resource = engine::Json::parse(second);
    EXPECT_EQ(resource["call"], "resource");
    EXPECT_EQ(resource["flow"], "sink");
    EXPECT_EQ(resource["itemId"], "undo");
}

TEST_F(DeviceTest, RemoteConfigFetchesActivatesAndFallsBack) {
    std::filesystem::create_directories(dir / "device");
    // The stream is a temporary, closed at the end of the statement, so the file is complete
    // before the fetch.
    std::ofstream(dir / "device" / "remote_config.json")
        << R"({"ad_gap": "30", "sale_on": true, "ratio": 0.5})";
    bool fetched = false;
    engine::RemoteConfig::Fetch([&](bool ok) { fetched = ok; });
    EXPECT_FALSE(fetched);  // answered later, not inside the call
    RunFrames(1);
    EXPECT_TRUE(fetched);
    // Fetched values are held back until Activate, so the caller's default of 7 still applies.
    EXPECT_EQ(engine::RemoteConfig::GetLong("ad_gap", 7), 7);  // not active yet
    EXPECT_TRUE(engine::RemoteConfig::Activate());
    // The file holds the text "30"; reading it as a number converts it.
    EXPECT_EQ(engine::RemoteConfig::GetLong("ad_gap", 7), 30);
    EXPECT_TRUE(engine::RemoteConfig::GetBool("sale_on"));
    EXPECT_DOUBLE_EQ(engine::RemoteConfig::GetDouble("ratio"), 0.5);
    // 0.5 is not a whole number, so the default comes back rather than a rounded 0.
    EXPECT_EQ(engine::RemoteConfig::GetLong("ratio", -1), -1);
    EXPECT_EQ(engine::RemoteConfig::GetString("missing", "none"), "none");
    // Nothing was fetched since the last activation, so there is nothing new to apply.
    EXPECT_FALSE(engine::RemoteConfig::Activate());
}

}  // namespace
