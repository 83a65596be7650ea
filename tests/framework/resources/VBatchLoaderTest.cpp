// Batch loaders: weighted batches one after another, the refusals when adding batches, the
// launch loader on the packed test content.
#include <gtest/gtest.h>

#include "engine/assets/AssetTypes.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VLaunchLoader.h"
#include "framework/resources/VLoadingState.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VSceneLoadModule.h"
#include "framework/resources/VShaderPool.h"
#include "framework/resources/VTransformPool.h"
#include "tests/framework/resources/ResourceFixture.h"

namespace Lurix {
namespace {

// A loader whose batches a test chooses; each batch counts how often its action ran.
class TestLoader : public VMultBatchLoader {
    ENGINE_TYPE(TestLoader, VMultBatchLoader)

  public:
    using VMultBatchLoader::AddBatchLoader;
    // The base version is not called; the test only needs to know how often the loader reports its
    // end.
    void LoadComplete() override { ++completions; }
    void ActionA() { ++ranA; }
    void ActionB() { ++ranB; }
    void ActionC() { ++ranC; }
    int ranA = 0, ranB = 0, ranC = 0, completions = 0;
};

ENGINE_TYPE_DEFINE(TestLoader, "Lurix.Test.TestLoader")

using Action = VBatchLoader::LoadAction;

class VBatchLoaderTest : public ResourceTest {};

// The loader is driven by hand through DoUpdate here, so the list of progress values holds one
// entry per step and nothing else advances the batches in between.
TEST_F(VBatchLoaderTest, BatchesRunInTurnAndTheLoaderShowsOneOnlyWhenItCompletes) {
    Boot();
    WaitForLaunch();
    auto loader = std::make_shared<TestLoader>();
    // The weights 0.25, 0.5 and 0.25 are exact in binary and add up to exactly 1, which lets the
    // loop below compare progress with 1.0f directly. Each action is bound to the loader's raw
    // pointer, so the batches do not share ownership of the loader that holds them.
    loader->AddBatchLoader(
        std::make_shared<VBatchLoader>(0.25f, Action::Bind(loader.get(), &TestLoader::ActionA)));
    loader->AddBatchLoader(
        std::make_shared<VBatchLoader>(0.5f, Action::Bind(loader.get(), &TestLoader::ActionB)));
    loader->AddBatchLoader(
        std::make_shared<VBatchLoader>(0.25f, Action::Bind(loader.get(), &TestLoader::ActionC)));
    ASSERT_EQ(loader->allBatchLoader().size(), 3u);

    // An update before Enter must run no action, otherwise a batch could start while others are
    // still being added.
    loader->DoUpdate();
    EXPECT_EQ(loader->ranA, 0) << "a waiting loader does nothing";
    ASSERT_TRUE(loader->Enter());
    EXPECT_FALSE(loader->Enter()) << "only from Waiting";

    std::vector<float> seen;
    // The bound of 20 steps makes a loader that gets stuck fail the checks below instead of
    // looping for ever.
    for (int i = 0; i < 20 && loader->progress() != 1.0f; ++i) {
        loader->DoUpdate();
        seen.push_back(loader->progress());
        // Progress under 0.25 means the first batch's share is not complete yet, so the second
        // action must not have run.
        if (loader->progress() < 0.25f) {
            EXPECT_EQ(loader->ranB, 0) << "the second batch waits for the first";
        }
    }
    EXPECT_EQ(loader->ranA, 1);
    EXPECT_EQ(loader->ranB, 1);
    EXPECT_EQ(loader->ranC, 1);
    EXPECT_EQ(loader->completions, 1);
    // The next check indexes size() - 2, which is unsigned and would wrap around for fewer than
    // two entries.
    ASSERT_GE(seen.size(), 2u);
    EXPECT_FLOAT_EQ(seen[seen.size() - 2], 0.99f) << "the step that reaches the whole shows 0.99";
    EXPECT_EQ(seen.back(), 1.0f);
    // A batch without bundles completes in its second step: start, init, complete per batch.
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 1.0f), 1);
    EXPECT_TRUE(loader->allBatchLoader().empty()) << "a finished loader has no batches left";
    EXPECT_EQ(loader->currentState(), EWMultBatchLoaderState::Waiting);
}

TEST_F(VBatchLoaderTest, RefusedBatchesAreLoggedAndChangeNothing) {
    Boot();
    testing_support::LogCapture log;
    auto launch = std::make_shared<VLaunchLoader>();
    ASSERT_EQ(launch->allBatchLoader().size(), 4u);
    // The sum runs in list order and is compared without a tolerance, because a total even
    // slightly over 1 would run into the same refusal as the first case below.
    float sum = 0;
    for (const auto& batch : launch->allBatchLoader()) sum += batch->totalProgress();
    EXPECT_EQ(sum, 1.0f) << "the weights add up to exactly 1 in single precision";

    struct Case {
        const char* what;
        std::function<void(TestLoader&)> add;
        const char* message;
    };
    // One batch of weight 0.9 leaves room for 0.1, and every refused addition must leave the list
    // at this single batch.
    auto loader = std::make_shared<TestLoader>();
    loader->AddBatchLoader(
        std::make_shared<VBatchLoader>(0.9f, Action::Bind(loader.get(), &TestLoader::ActionA)));
    // Each case breaks one rule only. 0.9 + 0.2 = 1.1 is over the whole; 0.9 + 0.05 = 0.95 would
    // fit, but ActionA is already there; ActionC is new and would fit as well, but the loader has
    // been entered. That last case must stay last, since Enter takes the shared loader out of
    // Waiting for whatever follows.
    const std::vector<Case> cases = {
        {"over the whole",
         [](TestLoader& l) {
             l.AddBatchLoader(std::make_shared<VBatchLoader>(0.2f, Action::Bind(&l, &TestLoader::ActionB)));
         },
         "总进度大于1,当前不可追加下载任务!"},
        {"the same action",
         [](TestLoader& l) {
             l.AddBatchLoader(std::make_shared<VBatchLoader>(0.05f, Action::Bind(&l, &TestLoader::ActionA)));
         },
         "重复的加载需求!"},
        {"while loading",
         [](TestLoader& l) {
             l.Enter();
             l.AddBatchLoader(std::make_shared<VBatchLoader>(0.05f, Action::Bind(&l, &TestLoader::ActionC)));
         },
         "Loading 状态下不能再追加加载请求,Lurix.VBatchLoader"},
    };
    for (const auto& c : cases) {
        // Cleared for each case so that a message from the one before cannot satisfy this check.
        log.Clear();
        c.add(*loader);
        EXPECT_TRUE(log.Contains(engine::LogLevel::Error, c.message)) << c.what;
        EXPECT_EQ(loader->allBatchLoader().size(), 1u) << c.what;
    }
}

TEST_F(VBatchLoaderTest, ABatchMeasuresOnlyTheBundlesItsActionRequested) {
    BootWithContent();
    auto loader = std::make_shared<TestLoader>();
    auto scenes = V::SceneLoaderModule();
    std::shared_ptr<VBatchLoader> batch;
    // Requested outside any action: not measured.
    V::assetPool()->GetAsset(kTexture, nullptr);
    // The action requests two assets, but the texture was already asked for above, so only the
    // crate counts as a bundle of this batch.
    batch = std::make_shared<VBatchLoader>(1.0f, [&] {
        V::assetPool()->GetAsset(kCrate, nullptr);
        V::assetPool()->GetAsset(kTexture, nullptr);
    });
    loader->AddBatchLoader(batch);
    // From here the scene loader module drives the loader, and the test only runs frames.
    ASSERT_TRUE(scenes->EnterLoading(loader));
    // One frame is enough for the action to have run and its bundles to be collected, but not for
    // the crate to have loaded.
    RunFrames(1);
    ASSERT_EQ(batch->bundleList().size(), 1u) << "the texture was already requested before";
    EXPECT_EQ(batch->bundleList()[0]->configPath(), kCrate);
    EXPECT_LT(batch->loadProgress(), 1.0f);
    ASSERT_TRUE(RunUntil([&] { return loader->progress() == 1.0f; }));
    EXPECT_TRUE(V::assetPool()->IsAssetExists(kCrate)) << "the batch waited for its bundle";
}

TEST_F(VBatchLoaderTest, TheLaunchLoaderLoadsShadersTablesAndObjectsAndLetsGoOfTheirBundles) {
    // The content has to be in the package before Boot, because the launch load that Boot starts
    // is what this test watches.
    std::filesystem::copy(std::filesystem::path(ZUVU_TEST_PACKAGE_DIR) / "StreamingAssets" / "android",
                          package / "android", std::filesystem::copy_options::recursive);
    Boot();
    auto machine = V::GameMachine();
    auto loading = machine->GetState<VLoadingState>();
    ASSERT_TRUE(RunUntil([&] { return machine->trunkState() == loading; }, 10))
        << "the boot enters the launch load once the first loading panel is up, with update mode Off";
    std::vector<float> progress;
    // Samples are taken only while the loading state is the trunk state. The wait ends once both
    // that state and the current loader are gone, so the checks below see a finished launch.
    ASSERT_TRUE(RunUntil([&] {
        if (machine->trunkState() == loading) progress.push_back(loading->progress());
        return !machine->trunkState() && !V::SceneLoaderModule()->currentLoader();
    }));
    ASSERT_FALSE(progress.empty());
    // The first value seen is already 0.6, and no later one may fall below it.
    EXPECT_FLOAT_EQ(progress.front(), 0.6f) << "after the two cache shares";
    EXPECT_FLOAT_EQ(progress.back(), 1.0f);
    for (float p : progress) EXPECT_GE(p, 0.6f);

    auto shaders = V::Pool<VShaderPool>();
    EXPECT_TRUE(shaders->isShaderLoaded(kShader));
    EXPECT_FALSE(shaders->IsAssetExists(kVariants)) << "variant lists are not requested";
    auto tables = V::Pool<VSheetDataPool>();
    EXPECT_TRUE(tables->IsAssetExists(kTable));
    // The launch load fills the scene object pool in advance, so exactly kPreInstanceCount idle
    // copies are there and none is in use yet.
    EXPECT_EQ(V::Pool<VTransformPool>()->idleCount(VDefine::SCENEOBJECT_POOL_ASSET()),
              static_cast<int>(VLaunchLoader::kPreInstanceCount));
    // Manifests and tables stay in their pools; their bundles are gone.
    EXPECT_NE(V::Pool<VManifestPool>()->GetManifest("zuvu_common"), nullptr);
    EXPECT_EQ(VLoadModule::FindBundle("zuvu_common/zuvu_common"), nullptr);
    EXPECT_EQ(VLoadModule::FindBundle(kTable), nullptr);
    EXPECT_NE(VLoadModule::FindBundle(kShader), nullptr) << "shaders stay for the whole run";
}

// Nothing is copied into the package here: a launch load that finds no content must still finish
// and leave neither a trunk state nor a current loader behind.
TEST_F(VBatchLoaderTest, TheBootEndsWithTheLaunchLoaderEvenWithAnEmptyPackage) {
    Boot();
    WaitForLaunch();
    EXPECT_EQ(V::GameMachine()->trunkState(), nullptr);
    EXPECT_EQ(V::SceneLoaderModule()->currentLoader(), nullptr) << "the launch loader is dropped";
}

}  // namespace
}  // namespace Lurix
