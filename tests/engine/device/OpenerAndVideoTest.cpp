// The desktop opener (mail fields encoded, recorded, the desktop handler only when on) and the
// stand-in video player (runs for the clip's length on the unscaled clock, then ends once).
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "engine/device/Device.h"
#include "engine/object/Objects.h"
#include "engine/platform/Application.h"
#include "engine/time/Time.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"

namespace {

using engine::DeviceOpener;

// Subject and body are percent-encoded byte by byte, so & and = in them cannot begin a new field:
// "A&cc=evil@x" becomes A%26cc%3Devil%40x. A space becomes %20 and not a plus sign, and each of
// the two Japanese characters becomes its three UTF-8 bytes.
TEST(DeviceOpener, MailFieldsCannotAddFields) {
    struct Case {
        const char* subject;
        const char* body;
        const char* url;
    } cases[] = {
        {"Zuvu", "Hi", "mailto:help@x.example?subject=Zuvu&body=Hi"},
        {"A&cc=evil@x", "b?c#d", "mailto:help@x.example?subject=A%26cc%3Devil%40x&body=b%3Fc%23d"},
        {"two words", "line\nnext", "mailto:help@x.example?subject=two%20words&body=line%0Anext"},
        {"Zuvu(Linux)", "", "mailto:help@x.example?subject=Zuvu%28Linux%29&body="},
        {"日本", "", "mailto:help@x.example?subject=%E6%97%A5%E6%9C%AC&body="},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DeviceOpener::MailtoUrl("help@x.example", c.subject, c.body), c.url) << c.subject;
    }
    // An address that tries to start fields of its own.
    EXPECT_EQ(DeviceOpener::MailtoUrl("a@b?bcc=c", "s", "b"), "mailto:a@b%3Fbcc=c?subject=s&body=b");
}

// Swaps the desktop's URL opener for one that notes the address and reports success, so no program
// is started even with opening turned on.
class DeviceOpenerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        engine::Application::setPersistentDataPath(temp.path().string());
        engine::Application::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
    }
    void TearDown() override {
        // The switch is static, so it is turned off again here; otherwise a later test would begin
        // with opening on.
        DeviceOpener::SetOpensDesktop(false);
        engine::Application::Reset();
    }
    // Reads the record file afresh at each call, one JSON value per line; a file that does not
    // exist gives an empty list.
    std::vector<engine::Json> Recorded() const {
        std::vector<engine::Json> lines;
        std::ifstream in(engine::DeviceRecord::PathOf("opener"));
        for (std::string line; std::getline(in, line);) lines.push_back(engine::Json::parse(line));
        return lines;
    }

    testing_support::TempFolder temp{"zuvu-opener"};
    std::vector<std::string> opened;
};

TEST_F(DeviceOpenerTest, HeadlessRecordsOnlyAndTheWindowOpensToo) {
    // The return value tells whether the desktop was asked to open the address; being recorded
    // alone counts as false.
    EXPECT_FALSE(DeviceOpener::Open("https://store.example/app?id=1"));
    EXPECT_TRUE(opened.empty()) << "headless: nothing is started";
    DeviceOpener::SetOpensDesktop(true);
    EXPECT_TRUE(DeviceOpener::Open("mailto:a@b.example?subject=x&body=y"));
    EXPECT_EQ(opened, (std::vector<std::string>{"mailto:a@b.example?subject=x&body=y"}));
    const auto lines = Recorded();
    // Both calls are recorded whether or not they were opened, and the desktop field tells them
    // apart.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["url"], "https://store.example/app?id=1");
    EXPECT_EQ(lines[0]["desktop"], false);
    EXPECT_EQ(lines[1]["desktop"], true);
}

// Adds nothing to the engine world; it only gives these tests a suite name of their own.
class VideoPlayerTest : public testing_support::EngineWorldTest {};

TEST_F(VideoPlayerTest, PlaysForTheClipsLengthThenEndsOnce) {
    auto* object = engine::SceneObject::Create("video");
    auto* player = object->AddComponent<engine::VideoPlayer>();
    player->setClip({"intro", 1080, 1920, 0.5f});
    int ended = 0;
    player->loopPointReached += [&] { ++ended; };
    // Game time runs slow; the clip plays on the unscaled clock.
    engine::Time::setTimeScale(0.1f);
    // 25 frames are about 0.42 s, still inside the half-second clip, and the ten more below reach
    // 0.58 s. At a tenth of the speed, game time would be only 0.06 s by then, so the end shows
    // which clock is used.
    RunFrames(25);
    EXPECT_TRUE(player->isPlaying());
    EXPECT_EQ(ended, 0);
    RunFrames(10);
    EXPECT_FALSE(player->isPlaying());
    EXPECT_EQ(ended, 1);
    // Another full second would fit the clip twice, so an unchanged count shows that it does not
    // start over.
    RunFrames(60);
    EXPECT_EQ(ended, 1);

    // Without a clip nothing plays.
    auto* empty = engine::SceneObject::Create("empty")->AddComponent<engine::VideoPlayer>();
    RunFrames(2);
    EXPECT_FALSE(empty->isPlaying());
}

}  // namespace
