// Scene switches through the transit scene under the loading state, the loading state's own
// rules, and the progress windows.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"
#include "framework/core/V.h"
#include "framework/resources/VLoadingState.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VScene.h"
#include "framework/resources/VSceneLoadModule.h"
#include "framework/resources/VSceneLoader.h"
#include "framework/resources/VSceneModule.h"
#include "tests/framework/resources/ResourceFixture.h"

namespace Lurix {
namespace {

// Checks that a scene switch runs in a fixed order and answers its caller exactly as it ended. A
// switch enters the loading state, passes through the empty transit scene, collects the pools,
// loads the new scene and only then starts the scene logic. The tests sample the active scene and
// the progress while frames run, since these steps cannot be seen afterwards. The loading state is
// also entered directly, to check that bad arguments, used loaders and loaders of the wrong kind
// end with an answer and leave no scene behind.
class TestScene : public VScene {
    ENGINE_TYPE(TestScene, VScene)

  public:
    using VScene::VScene;
    void DoStart() override { ++starts; }
    void DoUpdate() override {
        // Overriding replaces the base update, so it has to be called explicitly; the counter then
        // shows that the scene module drives the scene.
        VScene::DoUpdate();
        ++frames;
    }
    int starts = 0;
    int frames = 0;
};

ENGINE_TYPE_DEFINE(TestScene, "Lurix.Test.TestScene")

// A loader of one batch that needs no start: not a scene loader.
class PlainLoader : public VMultBatchLoader {
    ENGINE_TYPE(PlainLoader, VMultBatchLoader)

  public:
    PlainLoader() { AddBatchLoader(std::make_shared<VBatchLoader>(1.0f, nullptr)); }
};

ENGINE_TYPE_DEFINE(PlainLoader, "Lurix.Test.PlainLoader")

class VSceneSwitchTest : public ResourceTest {
  protected:
    // Progress is computed in floats, so a boundary is matched within 1e-5 and not by equality.
    static bool Near(const std::vector<float>& values, float target) {
        return std::any_of(values.begin(), values.end(),
                           [&](float v) { return std::fabs(v - target) < 1e-5f; });
    }
};

TEST_F(VSceneSwitchTest, ASwitchPassesTheTransitSceneCollectsThePoolsAndEntersTheScene) {
    BootWithContent();
    auto pool = V::assetPool();
    pool->GetAsset(kTexture, nullptr);
    pool->GetAsset(kTable, nullptr);
    ASSERT_TRUE(RunUntil([&] { return pool->IsAssetExists(kTexture) && pool->IsAssetExists(kTable); }));
    // Leaves the texture with no use and the table with one, both loaded, so the collection during
    // the switch has one asset to drop and one to keep.
    pool->RetrieveAsset(kTexture);  // nobody holds it any more

    auto scenes = V::SceneMudule();
    std::vector<VScene*> entered;
    scenes->onEnterScene += [&](VScene* s) { entered.push_back(s); };
    // The same loader goes to the scene and to the switch; the scene logic belongs to what this
    // loader brings in.
    auto loader = std::make_shared<VSingleSceneLoader>(kScene);
    auto scene = std::make_shared<TestScene>(loader);
    std::vector<bool> results;
    V::Loading2Scene(loader, scene, [&](bool ok) { results.push_back(ok); });
    auto machine = V::GameMachine();
    auto loading = machine->GetState<VLoadingState>();
    // The state is entered once the other loading panel has opened.
    ASSERT_TRUE(RunUntil([&] { return machine->trunkState() == loading; }));

    // A second switch while one runs is refused.
    std::vector<bool> second;
    // Runs only after the loading state has been entered, so it meets a switch in progress. Its
    // callback must still be answered, with false, and the first switch must go on undisturbed.
    V::Loading2Scene(std::make_shared<VSingleSceneLoader>(kScene), std::make_shared<TestScene>(nullptr),
                     [&](bool ok) { second.push_back(ok); });

    std::vector<std::string> sceneNames;
    std::vector<float> progress;
    bool sceneWhileLoading = false;
    // The predicate doubles as a sampler: on each poll it notes the active scene and the progress
    // until the switch has answered.
    ASSERT_TRUE(RunUntil([&] {
        const engine::Scene* active = engine::ActiveScene();
        const std::string name = active ? active->name() : "";
        // Stores a name only when it changes, which turns the samples into the sequence of scenes
        // passed.
        if (sceneNames.empty() || sceneNames.back() != name) sceneNames.push_back(name);
        if (machine->trunkState() == loading) {
            progress.push_back(loading->progress());
            // A current scene is allowed only once progress has reached 1; seen any earlier, the
            // scene logic would be running on a half-loaded scene.
            if (loading->progress() < 1.0f && scenes->currentScene()) sceneWhileLoading = true;
        }
        return !results.empty();
    }));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(second, std::vector<bool>{false});
    EXPECT_FALSE(sceneWhileLoading) << "no scene logic while the loader runs";

    const auto empty = std::find(sceneNames.begin(), sceneNames.end(), "Empty");
    const auto farm = std::find(sceneNames.begin(), sceneNames.end(), "farm");
    ASSERT_NE(empty, sceneNames.end());
    ASSERT_NE(farm, sceneNames.end());
    // Both iterators point into the same list, so comparing them compares which scene was seen
    // first.
    EXPECT_LT(empty, farm) << "the old scene is gone before the new one loads";
    ASSERT_EQ(engine::ActiveScene()->name(), "farm");
    EXPECT_EQ(engine::ActiveScene()->rootCount(), 2) << "the scene stays after its bundle is let go";
    EXPECT_EQ(VLoadModule::FindBundle(kScene), nullptr);

    // Each boundary must show up in a sample, so progress has to rest on these values for at least
    // one poll and not jump past them.
    for (float boundary : {0.1f, 0.2f, 0.85f, 0.99f, 1.0f}) EXPECT_TRUE(Near(progress, boundary)) << boundary;
    EXPECT_EQ(scenes->currentScene(), scene);
    EXPECT_EQ(scene->starts, 1);
    // Exactly one entry, so the scene is announced once and the refused switch announces nothing.
    EXPECT_EQ(entered, std::vector<VScene*>{scene.get()});
    RunFrames(2);
    EXPECT_GT(scene->frames, 0) << "the scene logic runs with the scene module";

    // The collection unloaded what nobody held and kept the rest.
    EXPECT_FALSE(pool->IsAssetExists(kTexture));
    EXPECT_EQ(VLoadModule::FindBundle(kTexture), nullptr);
    EXPECT_TRUE(pool->IsAssetExists(kTable));
    EXPECT_NE(VLoadModule::FindBundle(kTable), nullptr) << "a bundle with users is kept";

    // The next switch tears the old scene logic down before telling anyone.
    std::vector<const VSceneLoader*> leftLoader;
    // Records the loader as listeners see it. Null means that the scene was already torn down when
    // they were told, so a listener cannot count on its loader.
    scenes->onLeaveScene += [&](VScene* s) { leftLoader.push_back(s->sceneLoader().get()); };
    bool done = false;
    V::Loading2Scene(std::make_shared<VSingleSceneLoader>(kScene), nullptr, [&](bool) { done = true; });
    ASSERT_TRUE(RunUntil([&] { return done; }));
    EXPECT_EQ(leftLoader, std::vector<const VSceneLoader*>{nullptr});
    // The shared pointer held by the test keeps the object readable after the scene module has let
    // it go.
    EXPECT_TRUE(scene->isDestroyed());
    EXPECT_EQ(scenes->currentScene(), nullptr) << "no scene given, none entered";
}

TEST_F(VSceneSwitchTest, TheLoadingStateRefusesBadArgumentsAndEndsARefusedLoaderWithABreak) {
    Boot();
    WaitForLaunch();
    testing_support::LogCapture log;
    auto machine = V::GameMachine();
    std::vector<bool> results;
    auto record = [&](bool ok) { results.push_back(ok); };

    // These arguments carry a progress window but no loader, so the state refuses them by their
    // type.
    machine->Enter<VLoadingState>(std::make_shared<VProgressStateArgs>(record, 0, 1));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "Loading状态参数异常，无法进入Loading!"));
    // The right type, but with a null loader. Together with the case above this gives two answers
    // of false within a frame.
    machine->Enter<VLoadingState>(std::make_shared<LoadingStateArgs>(nullptr, record, 0, 1));
    RunFrames(1);
    EXPECT_EQ(results, (std::vector<bool>{false, false}));

    // A loader that already ran cannot be entered again: the state ends instead of holding the machine.
    results.clear();
    auto used = std::make_shared<VSingleSceneLoader>(kScene);
    // Uses up the loader's single entry, so the loading state's own attempt below has to fail.
    ASSERT_TRUE(used->Enter());
    machine->Enter<VLoadingState>(std::make_shared<LoadingStateArgs>(used, record, 0, 1));
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 30));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "进入 Lurix.VSingleSceneLoader 失败……"));
    // The machine has no current state left, so another state can be entered after the failed
    // load.
    EXPECT_EQ(machine->trunkState(), nullptr);

    // A scene needs a scene loader.
    results.clear();
    // This loader runs to its end but is not a scene loader. The two results are kept apart: the
    // callback reports the load as true, while the scene is refused with an error and never
    // becomes current.
    machine->Enter<VLoadingState>(std::make_shared<LoadingStateArgs>(
        std::make_shared<PlainLoader>(), std::make_shared<TestScene>(nullptr), record, 0, 1));
    ASSERT_TRUE(RunUntil([&] { return !results.empty(); }, 30));
    EXPECT_EQ(results, std::vector<bool>{true}) << "the load itself finished";
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "只有使用WSceneLoader加载的资源才可以进入VScene……"));
    EXPECT_EQ(V::SceneMudule()->currentScene(), nullptr);
}

TEST_F(VSceneSwitchTest, ProgressWindowsAreClampedAndTheLaunchSwitchGoesOnFromTheBootShares) {
    struct Case {
        float start, end, wantStart, wantEnd, wantTotal;
    };
    // Both ends are held to 0..1, and an end below the start is raised to it. So 1.5 to 0.2
    // becomes 1 to 1 with total 0, 0.3 to 0.2 becomes 0.3 to 0.3, -1 to 0.5 becomes 0 to 0.5, and
    // 0.2 to 2 becomes 0.2 to 1 with total 0.8.
    for (const Case c : {Case{1.5f, 0.2f, 1, 1, 0}, Case{0.3f, 0.2f, 0.3f, 0.3f, 0},
                         Case{-1, 0.5f, 0, 0.5f, 0.5f}, Case{0.2f, 2, 0.2f, 1, 0.8f}}) {
        VProgressStateArgs args(nullptr, c.start, c.end);
        EXPECT_FLOAT_EQ(args.progressStart, c.wantStart) << c.start << " " << c.end;
        EXPECT_FLOAT_EQ(args.progressEnd, c.wantEnd) << c.start << " " << c.end;
        EXPECT_FLOAT_EQ(args.progressTotal, c.wantTotal) << c.start << " " << c.end;
    }
    BootWithContent();
    bool done = false;
    V::Launch2Scene(std::make_shared<VSingleSceneLoader>(kScene), nullptr, [&](bool) { done = true; });
    auto loading = V::GameMachine()->GetState<VLoadingState>();
    // The boot shares add up to 0.3 + 0.3 + 0.4 = 1, so the switch starts at 1 and has a window of
    // 1 - 1 = 0. It must still run to its end and answer.
    EXPECT_FLOAT_EQ(loading->progressStart(), 1.0f) << "the framework's shares 0.3 + 0.3 + 0.4";
    EXPECT_FLOAT_EQ(loading->progressTotal(), 0.0f);
    ASSERT_TRUE(RunUntil([&] { return done; }));
}

}  // namespace
}  // namespace Lurix
