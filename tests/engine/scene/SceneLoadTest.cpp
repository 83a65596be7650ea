// Build-scene loads: over a few frames with progress, then in place of the open scenes; unknown
// paths fail at once and change nothing.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"
#include "tests/support/EngineWorld.h"

namespace {

using engine::SceneLoad;

// Adds nothing to the base fixture; the tests need only its world and RunFrames, since a load
// advances as frames run.
class SceneLoadTest : public testing_support::EngineWorldTest {};

TEST_F(SceneLoadTest, TheTransitSceneLoadsOverAFewFramesAndReplacesTheOpenScenes) {
    engine::SceneObject* old = engine::SceneObject::Create("Old");
    engine::SceneObject* kept = engine::SceneObject::Create("Kept");
    engine::KeepAcrossScenes(kept);
    // Handles test false once their object is destroyed, which the raw pointers cannot tell.
    engine::Handle<engine::SceneObject> oldHandle(old);
    engine::Handle<engine::SceneObject> keptHandle(kept);

    auto load = SceneLoad::LoadBuildSceneAsync("Lurix/Empty");
    EXPECT_EQ(load->sceneName(), "Empty");
    EXPECT_FALSE(load->isDone()) << "never within the request";
    EXPECT_EQ(load->progress(), 0.0f);
    std::vector<float> progress;
    int frames = 0;
    // The cap of 20 turns a load that never finishes into a failed count instead of a hang.
    while (!load->isDone() && frames < 20) {
        EXPECT_NE(engine::ActiveScene()->name(), "Empty") << "replaced only when done";
        RunFrames(1);
        ++frames;
        progress.push_back(load->progress());
    }
    EXPECT_EQ(frames, SceneLoad::kFrames);
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 1.0f);
    // Every reading but the last stays below 1, so full progress is seen only in the frame that
    // finishes the load.
    for (size_t i = 0; i + 1 < progress.size(); ++i) EXPECT_LT(progress[i], 1.0f);
    EXPECT_EQ(engine::ActiveScene()->name(), "Empty");
    EXPECT_EQ(engine::ActiveScene()->rootCount(), 0);
    EXPECT_EQ(engine::OpenSceneCount(), 1);
    // The old object is checked only after one more frame.
    RunFrames(1);
    EXPECT_FALSE(oldHandle) << "the old scene's objects are gone";
    EXPECT_TRUE(keptHandle) << "kept objects survive";
}

TEST_F(SceneLoadTest, AnUnknownPathOrADroppedLoadChangesNothing) {
    engine::Scene* before = engine::ActiveScene();
    auto unknown = SceneLoad::LoadBuildSceneAsync("Lurix/Nowhere");
    // Failure shows as a load that is already done and carries an error, so callers have to look
    // at error() as well as isDone().
    EXPECT_TRUE(unknown->isDone());
    EXPECT_FALSE(unknown->error().empty());
    // The tail names a real build scene, but the path as a whole has to match.
    EXPECT_FALSE(SceneLoad::IsBuildScene("../Lurix/Empty"));

    auto dropped = SceneLoad::LoadBuildSceneAsync("Lurix/Empty");
    // Lets go of the only pointer before any frame runs; the frames that follow are one more than
    // a full load takes.
    dropped.reset();
    RunFrames(SceneLoad::kFrames + 1);
    EXPECT_EQ(engine::ActiveScene(), before) << "a load nobody holds stops";
}

}  // namespace
