// The launch video: the clip fitted to the screen, the boot held back for the clip's length, and
// a video without a clip that never blocks the boot.
#include <gtest/gtest.h>

#include "engine/object/Handle.h"
#include "engine/object/Objects.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Screen.h"
#include "framework/core/V.h"
#include "framework/core/VLaunchVideo.h"
#include "tests/framework/core/EntryFixture.h"
#include "tests/support/LogCapture.h"

namespace Lurix {
namespace {

class VLaunchVideoTest : public EntryTest {
  protected:
    void TearDown() override {
        engine::Screen::SetSize(1080, 1920);
        EntryTest::TearDown();
    }
    // A video object with a camera and a player of that clip.
    VLaunchVideo* MakeVideo(engine::VideoClipInfo clip) {
        auto* object = engine::SceneObject::Create("LaunchVideo");
        camera = object->AddComponent<engine::Camera>();
        camera->setEnabled(false);
        auto* surface = engine::SceneObject::Create("surface", object);
        player = surface->AddComponent<engine::VideoPlayer>();
        player->setClip(std::move(clip));
        auto* video = object->AddComponent<VLaunchVideo>();
        video->setCamera(camera);
        video->setPlayer(player);
        return video;
    }
    engine::Camera* camera = nullptr;
    engine::VideoPlayer* player = nullptr;
};

TEST_F(VLaunchVideoTest, TheClipFillsTheHeightAndAWiderScreensWidth) {
    struct Case {
        int screenW, screenH;
        float scale;
    } cases[] = {{1080, 2340, 1.0f}, {1440, 1920, 1440.0f / 1080.0f}, {1080, 1920, 1.0f}};
    for (const Case& c : cases) {
        engine::Screen::SetSize(c.screenW, c.screenH);
        MakeVideo({"intro", 1080, 1920, 10});
        RunFrames(1);
        EXPECT_FLOAT_EQ(camera->orthographicSize(), 9.6f) << c.screenW;
        EXPECT_TRUE(camera->enabled());
        const engine::Vector3 s = player->sceneObject()->transform()->localScale();
        EXPECT_NEAR(s.x, 1.08f * c.scale, 1e-4) << c.screenW;
        EXPECT_NEAR(s.y, c.scale, 1e-4) << c.screenW;
        EXPECT_NEAR(s.z, 1.92f * c.scale, 1e-4) << c.screenW;
    }
}

TEST_F(VLaunchVideoTest, TheBootWaitsForTheClipToEnd) {
    TestEntry::withLaunchVideo = true;
    CreateEntry();
    // The video destroys its object when the clip ends, so it is held by a handle.
    engine::Handle<VLaunchVideo> video = entry->sceneObject()->GetComponentInChildren<VLaunchVideo>(false);
    ASSERT_TRUE(video);
    video->player()->setClip({"intro", 1080, 1920, 1.0f});
    RunFrames(50);
    EXPECT_FALSE(entry->bootStarted());
    ASSERT_TRUE(video);
    EXPECT_FALSE(video->isVedioComplete());
    RunFrames(15);
    EXPECT_FALSE(video) << "the clip ended";
    EXPECT_TRUE(RunUntilReal([&] { return V::GameMachine() != nullptr; }, 10));
    EXPECT_EQ(entry->sceneObject()->GetComponentInChildren<VLaunchVideo>(true), nullptr)
        << "the video object goes";
}

TEST_F(VLaunchVideoTest, AVideoWithoutAClipEndsAtOnce) {
    testing_support::LogCapture log;
    engine::Handle<VLaunchVideo> video = MakeVideo({});
    player->clearClip();
    RunFrames(1);
    EXPECT_FALSE(video) << "ended, and its object gone";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "缺少 VideoClip……"));
}

}  // namespace
}  // namespace Lurix
