// Shared-asset pools on the packed test content: use counts, request order, collection, loads
// given up while they run, and the sprite-atlas pool's sprite cache.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "engine/assets/Assets.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VShaderPool.h"
#include "framework/resources/VSpriteAtlasPool.h"
#include "tests/framework/resources/ResourceFixture.h"

namespace Lurix {
namespace {

using testing_support::LogCapture;

// Checks how pools of shared assets count users, answer requests and let assets go, on real packed
// bundles. A request with a callback raises the use count at once but is answered on a later
// frame, and requests for the same path share one load. A preload brings the asset in without
// counting a use. Collection then drops what has a count of zero, which is why the tests balance
// gets against give-backs before they collect. The atlas, manifest and shader tests cover the
// lookups those pools add on top.
class VNoneInstancePoolTest : public ResourceTest {
  protected:
    std::shared_ptr<VAssetPool> pool() { return V::assetPool(); }
};

TEST_F(VNoneInstancePoolTest, UseCountsFollowGetsAndRetrievesAndCollectionKeepsWhatIsHeld) {
    BootWithContent();
    std::vector<std::string> calls;
    engine::Object* delivered = nullptr;
    // The extra argument travels with the request and comes back in the callback, which lets the
    // test tell the two answers apart and check their order.
    pool()->GetAsset(kTable,
                     [&](const std::string&, engine::Object* asset, const VArgs& args) {
                         calls.push_back(std::any_cast<std::string>(args.at(0)));
                         delivered = asset;
                     },
                     {std::string("a")});
    pool()->GetAsset(kTable,
                     [&](const std::string&, engine::Object*, const VArgs& args) {
                         calls.push_back(std::any_cast<std::string>(args.at(0)));
                     },
                     {std::string("b")});
    // Uses are counted when asked for, not when the asset arrives; otherwise a collection during
    // the load could not see who is waiting.
    EXPECT_EQ(pool()->GetAssetUseCount(kTable), 2);
    EXPECT_EQ(VLoadModule::FindBundle(kTable)->refCount(), 1) << "one bundle request for both gets";
    EXPECT_TRUE(calls.empty()) << "never inside the request";
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"a", "b"}));
    ASSERT_NE(dynamic_cast<engine::TableAsset*>(delivered), nullptr);

    // Other classes give nothing but still count; try-get counts nothing.
    EXPECT_EQ(pool()->GetAsset<engine::Texture>(kTable), nullptr);
    // The failed typed request still raised the count from 2 to 3, so it too needs a give-back.
    EXPECT_EQ(pool()->GetAssetUseCount(kTable), 3);
    EXPECT_EQ(pool()->TryGetAsset<engine::TableAsset>(kTable), delivered);
    EXPECT_EQ(pool()->GetAssetUseCount(kTable), 3);

    EXPECT_TRUE(pool()->RetrieveAsset(kTable));
    // A give-back works by path or by the asset itself, and both lower the same count: 3 - 2 = 1.
    EXPECT_TRUE(pool()->RetrieveAsset(delivered));
    pools()->GC();
    EXPECT_TRUE(pool()->IsAssetExists(kTable)) << "one use is still held";
    // With one use left, the count goes 1, 0, 0, 0. Without the floor it would end at -2, and two
    // later users would look like none.
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(pool()->RetrieveAsset(kTable)) << "more give-backs than uses stay at 0";
    EXPECT_EQ(pool()->GetAssetUseCount(kTable), 0);
    // Collects a single path. Unlike the collection over every pool, the test needs no separate
    // bundle collection afterwards to see the bundle gone.
    pool()->GC(kTable, false);
    EXPECT_FALSE(pool()->IsAssetExists(kTable));
    EXPECT_EQ(VLoadModule::FindBundle(kTable), nullptr) << "the unused bundle is destroyed with it";
}

TEST_F(VNoneInstancePoolTest, PreloadCountsNoUseAndALoadedPathIsServedNextPass) {
    BootWithContent();
    bool preloaded = false;
    // A request without a callback still counts as a use. The preload on the next line joins the
    // running load and leaves the count at 1.
    pool()->GetAsset(kTable, nullptr);
    pool()->PreLoadAsset(kTable, [&](const std::string&, const VArgs&) { preloaded = true; });
    EXPECT_EQ(pool()->GetAssetUseCount(kTable), 1);
    ASSERT_TRUE(RunUntil([&] { return preloaded; }));

    bool again = false;
    pool()->PreLoadAsset(kTable, [&](const std::string&, const VArgs&) { again = true; });
    EXPECT_FALSE(pool()->isLoading(kTable)) << "no new load";
    RunFrames(1);
    EXPECT_TRUE(again);
    EXPECT_EQ(pool()->GetAssetUseCount(kTable), 1);

    // The opposite order to the table above: here the preload comes first, and the later request
    // must still raise the count from 0 to 1 while the load runs.
    pool()->PreLoadAsset(kCrate, nullptr);
    EXPECT_EQ(pool()->GetAssetUseCount(kCrate), 0);
    pool()->GetAsset(kCrate, nullptr);
    EXPECT_EQ(pool()->GetAssetUseCount(kCrate), 1);
}

TEST_F(VNoneInstancePoolTest, CollectionWhileLoadingAnswersAtOnceAndDropsTheLateBundle) {
    BootWithContent();
    std::vector<std::string> answers;
    pool()->PreLoadAsset(
        kCrate, [&](const std::string& path, const VArgs&) { answers.push_back("preload " + path); });
    // Collecting gives up the running load. The waiting callback is answered inside this call,
    // with no frame run in between, so no requester is left waiting.
    pool()->GC(false);
    EXPECT_EQ(answers, std::vector<std::string>{"preload " + std::string(kCrate)});
    EXPECT_FALSE(pool()->isLoading(kCrate));
    // The bundle request is already under way and cannot be taken back, so the bundle is still
    // known here. Its count falls to 0 once the pool turns the late arrival away.
    auto bundle = VLoadModule::FindBundle(kCrate);
    ASSERT_TRUE(bundle);
    ASSERT_TRUE(RunUntil([&] { return bundle->refCount() == 0; }));
    EXPECT_FALSE(pool()->IsAssetExists(kCrate)) << "nothing is filed";
    EXPECT_EQ(pool()->GetAssetUseCount(kCrate), 0);
}

TEST_F(VNoneInstancePoolTest, GiveBacksTheyDoNotKnowAreWarned) {
    BootWithContent();
    LogCapture log;
    EXPECT_FALSE(pool()->RetrieveAsset(""));
    EXPECT_FALSE(pool()->RetrieveAsset(std::string("zuvu_ui/none")));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning,
                             "资源Path=zuvu_ui/none,不属于Lurix.VAssetPool管理,无法回收……"));
    // The form without a callback starts no load: for a path that is not loaded it returns null
    // and logs a warning.
    EXPECT_EQ(pool()->GetAsset(std::string(kCrate)), nullptr);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, std::string("Path=") + kCrate + ",未加载……"));
}

TEST_F(VNoneInstancePoolTest, AtlasSpritesAreCachedAndDestroyedOnePerFrameAfterUnload) {
    BootWithContent();
    auto atlases = V::atlasPool();
    bool loaded = false;
    atlases->PreLoadAsset(kAtlas, [&](const std::string&, const VArgs&) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    std::vector<engine::Handle<engine::Sprite>> sprites;
    for (const char* name : {"button_green", "button_red", "coin"}) {
        engine::Sprite* sprite = atlases->GetSprite(kAtlas, name);
        ASSERT_NE(sprite, nullptr) << name;
        // The second lookup must give the same object, so an atlas and name pair has one sprite to
        // destroy later.
        EXPECT_EQ(atlases->GetSprite(kAtlas, name), sprite) << "cached per atlas and name";
        sprites.emplace_back(sprite);
    }
    // The atlas goes at once, but its three sprites are only queued, which spreads the cost of
    // destroying them over several frames.
    atlases->GC(kAtlas, false);
    EXPECT_TRUE(atlases->doingDestroy());
    EXPECT_EQ(atlases->waitDestroyCount(), 3u);
    // One sprite leaves the queue per frame: 2 remain after the first, 1 after the second, 0 after
    // the third.
    for (int frame = 1; frame <= 3; ++frame) {
        RunFrames(1);
        EXPECT_EQ(atlases->waitDestroyCount(), static_cast<size_t>(3 - frame));
    }
    // The busy flag outlasts the queue by one pass: the frame that removes the last sprite leaves
    // it set, and the next one finds the queue empty and clears it.
    EXPECT_TRUE(atlases->doingDestroy());
    RunFrames(1);
    EXPECT_FALSE(atlases->doingDestroy());
    // Handles are used because they turn false when the object is destroyed; a raw pointer would
    // look unchanged.
    for (const auto& sprite : sprites) EXPECT_FALSE(sprite);
}

TEST_F(VNoneInstancePoolTest, ShadersAreFoundByNameAndManifestsListTheirBundles) {
    BootWithContent();
    auto manifests = V::Pool<VManifestPool>();
    const auto* common = manifests->GetManifest("zuvu_common");
    ASSERT_NE(common, nullptr);
    // The lists are keyed by the manifest object, and the names in them carry no package prefix,
    // unlike the full paths given to the pools.
    const auto& names = manifests->manifest2allbundlenames().at(common);
    EXPECT_NE(std::find(names.begin(), names.end(), "assets/vbundles/shaders/unlit.shader"), names.end());
    EXPECT_EQ(manifests->GetAssetUseCount("zuvu_common/zuvu_common"), 1)
        << "manifests are held, so collections keep them";
    pools()->GC();
    EXPECT_EQ(manifests->GetManifest("zuvu_common"), common);

    auto shaders = V::Pool<VShaderPool>();
    shaders->GetAsset(kShader, nullptr);
    ASSERT_TRUE(RunUntil([&] { return shaders->isShaderLoaded(kShader); }));
    // The name comes from the shader itself and not from its asset path, so it can be looked up
    // only once the shader is loaded.
    engine::Shader* unlit = shaders->GetShaderByName("Zuvu/Unlit");
    ASSERT_NE(unlit, nullptr);
    EXPECT_EQ(unlit->shaderName(), "Zuvu/Unlit");
    EXPECT_FALSE(shaders->isShaderLoaded(kTable));
    EXPECT_EQ(shaders->GetShaderByName("Zuvu/None"), nullptr);
}

TEST_F(VNoneInstancePoolTest, AtMostOneMainAssetStartsLoadingPerFrame) {
    BootWithContent();
    std::map<std::string, int> loadedAt;
    auto pool = V::assetPool();
    for (const char* path : {kCrate, kTable, kTexture}) pool->GetAsset(path, nullptr);
    // The predicate also records, for each path, the frame at which it was first seen loaded; the
    // count check keeps later polls from overwriting it.
    ASSERT_TRUE(RunUntil([&] {
        for (const char* path : {kCrate, kTable, kTexture}) {
            if (loadedAt.count(path) == 0 && pool->IsAssetExists(path))
                loadedAt[path] = engine::Time::frameCount();
        }
        return loadedAt.size() == 3;
    }));
    // A set drops equal frame numbers, so two assets loaded in the same frame would leave 2
    // entries instead of 3.
    std::set<int> frames;
    for (const auto& [path, frame] : loadedAt) frames.insert(frame);
    EXPECT_EQ(frames.size(), 3u) << "each main asset loaded in a frame of its own";
}

}  // namespace
}  // namespace Lurix
