// Tests of the open scenes, the active scene and objects kept across scene replacement.
#include <gtest/gtest.h>

#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"
#include "tests/engine/object/Probe.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/LogCapture.h"

namespace {

using engine::Handle;
using engine::SceneObject;
using objecttest::Probe;
using Strings = std::vector<std::string>;

// Probe writes component events to a journal reached through a static call, so each test clears it
// after the world is set up and sees only its own entries.
class Scenes : public testing_support::EngineWorldTest {
  protected:
    void SetUp() override {
        EngineWorldTest::SetUp();
        Probe::Journal().clear();
    }
};

// Entry moves to the keep-alive scene together with its child, while Level stays behind and goes
// with the old scene.
TEST_F(Scenes, ReplacingTheOpenScenesDestroysTheirObjectsButNotTheKeptOnes) {
    engine::Scene* first = engine::ActiveScene();
    ASSERT_NE(first, nullptr);
    SceneObject* entry = SceneObject::Create("Entry");
    SceneObject::Create("Child", entry)->AddComponent<Probe>();
    SceneObject* level = SceneObject::Create("Level");
    level->AddComponent<Probe>();
    Handle<SceneObject> levelHandle = level;
    EXPECT_TRUE(engine::KeepAcrossScenes(entry));
    EXPECT_EQ(entry->scene(), engine::KeepAliveScene());
    EXPECT_EQ(entry->GetChild(0)->scene(), engine::KeepAliveScene());
    // Drops what creating and moving the objects recorded, leaving only the events of the
    // replacement.
    Probe::Journal().clear();

    engine::Scene* next = engine::ReplaceScenes("Home");
    // Compared before any frame runs: ReplaceScenes disables and destroys within the call, and the
    // kept Child gets no event at all.
    EXPECT_EQ(Probe::Journal(), (Strings{"Level:Disabled", "Level:Destroyed"}));
    EXPECT_FALSE(levelHandle);
    // The old Scene is still asked after its replacement; it reports itself invalid.
    EXPECT_FALSE(first->isValid());
    EXPECT_EQ(engine::ActiveScene(), next);
    EXPECT_EQ(next->name(), "Home");
    EXPECT_EQ(engine::OpenSceneCount(), 1);
    // Lookup by path reaches into the keep-alive scene too.
    EXPECT_EQ(SceneObject::Find("Entry/Child"), entry->GetChild(0));
    EXPECT_TRUE(entry->activeInHierarchy());
    RunFrames(1);
    EXPECT_EQ(Probe::Entries(":Frame"), (Strings{"Child:Frame"}));
    EXPECT_EQ(SceneObject::Create("Board")->scene(), next);
}

TEST_F(Scenes, ExtraScenesOpenBesideTheActiveOneAndClose) {
    testing_support::LogCapture log;
    engine::Scene* main = engine::ActiveScene();
    engine::Scene* farm = engine::CreateScene("Farm");
    EXPECT_EQ(engine::OpenSceneCount(), 2);
    EXPECT_EQ(engine::FindScene("Farm"), farm);
    // Creating Farm did not make it active, so new objects still go to the first scene.
    EXPECT_EQ(SceneObject::Create("a")->scene(), main);
    ASSERT_TRUE(engine::SetActiveScene(farm));
    SceneObject* b = SceneObject::Create("b");
    EXPECT_EQ(b->scene(), farm);
    EXPECT_EQ(SceneObject::Find("b"), b);
    // The keep-alive scene exists beside the open ones but cannot become the active one.
    EXPECT_FALSE(engine::SetActiveScene(engine::KeepAliveScene()));

    Handle<SceneObject> handle = b;
    EXPECT_TRUE(engine::CloseScene(farm));
    EXPECT_FALSE(handle);
    // Closing the active scene hands that role to the one still open.
    EXPECT_EQ(engine::ActiveScene(), main);
    EXPECT_FALSE(engine::CloseScene(main)) << "the last open scene stays";
    // Only "a" remains; "b" was created in Farm and went with it.
    EXPECT_EQ(main->GetRootObjects().size(), 1u);
}

TEST_F(Scenes, OnlyRootObjectsAreKeptAcrossScenes) {
    testing_support::LogCapture log;
    SceneObject* parent = SceneObject::Create("parent");
    SceneObject* child = SceneObject::Create("child", parent);
    // A child is refused with a warning and stays in its parent's scene, so the replacement
    // destroys it.
    EXPECT_FALSE(engine::KeepAcrossScenes(child));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "root"));
    engine::ReplaceScenes("next");
    // Read through the raw pointer directly after the replacement, before any frame has run.
    EXPECT_TRUE(child->isDestroyed());
}

}  // namespace
