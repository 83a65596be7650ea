// Instance pools on the packed test content: the panel pool's copies of a packed template,
// pre-instancing, idle copies before new ones, give-backs, collection, the transform pool.
#include <gtest/gtest.h>

#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/resources/VPoolInfo.h"
#include "framework/resources/VPools.h"
#include "framework/resources/VTransformPool.h"
#include "tests/framework/resources/ResourceFixture.h"

namespace Lurix {
namespace {

using testing_support::LogCapture;

// Checks that instance pools move copies correctly between the pool and its callers, using real
// packed bundles. Each test boots the framework with content, asks a pool for copies, then reads
// idle counts, use counts and parents to see where the copies went. Requests with a callback are
// answered on a later frame, so the tests run frames before reading the result, while requests
// without one return their copy directly. Idle copies and uses are separate counts: pre-instancing
// raises the first, handing out raises the second, and collection looks at uses.
class VMultInstancePoolTest : public ResourceTest {
  protected:
    // Waits for the callback before returning, because the lambda writes to a local flag. A failed
    // ASSERT in a helper leaves only the helper, so the calling test would still run its next
    // lines.
    void Preload(VMultInstancePool& pool, const std::string& path, uint32_t copies) {
        bool done = false;
        pool.PreInstances(path, copies, [&](const std::string&, const VArgs&) { done = true; });
        ASSERT_TRUE(RunUntil([&] { return done; }));
    }
};

TEST_F(VMultInstancePoolTest, PanelPoolInstantiatesAPackedTemplateWithItsComponents) {
    BootWithContent();
    auto panels = V::Pool<VPanelPool>();
    ASSERT_TRUE(panels);
    engine::SceneObject* panel = nullptr;
    panels->GetInstance(kPanel,
                        [&](const std::string&, engine::SceneObject* copy, const VArgs&) { panel = copy; });
    // The template must be loaded from its bundle first, so the pointer stays null for some
    // frames.
    ASSERT_TRUE(RunUntil([&] { return panel != nullptr; }));
    EXPECT_EQ(panel->name(), "testpanel(Clone)");
    EXPECT_TRUE(panel->activeInHierarchy());
    EXPECT_EQ(panel->layer(), 5);
    EXPECT_NE(panel->GetComponent<VPoolInfo>(), nullptr);
    ASSERT_NE(panel->rectTransform(), nullptr);
    EXPECT_EQ(panel->rectTransform()->sizeDelta().y, 1280);
    EXPECT_NE(panel->FindChild("title"), nullptr);
    // One delivered copy counts as one use of its template.
    EXPECT_EQ(panels->GetAssetUseCount(kPanel), 1);
    auto* source = panels->TryGetAsset<engine::SceneObject>(kPanel);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(source->parent(), panels->assetRoot()) << "the template is parked under the pool";
}

TEST_F(VMultInstancePoolTest, PreInstancedCopiesAreHandedOutBeforeNewOnes) {
    BootWithContent();
    auto templates = V::templatePool();
    std::vector<std::string> calls;
    templates->PreInstances(kCrate, 5, [&](const std::string&, const VArgs&) { calls.push_back("5"); });
    // This second request arrives while the template is still loading, so it joins the first one
    // instead of adding to it.
    templates->PreInstances(kCrate, 3, [&](const std::string&, const VArgs&) { calls.push_back("3"); });
    // The larger request wins: 5 and then 3 give a target of 5, not 8 and not the latest value.
    EXPECT_EQ(templates->pendingTarget(kCrate), 5u);
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }));
    EXPECT_EQ(calls, (std::vector<std::string>{"5", "3"}));
    EXPECT_EQ(templates->idleCount(kCrate), 5);
    EXPECT_EQ(templates->GetAssetUseCount(kCrate), 0) << "pre-instancing counts no use";

    // No frame is run before the check, so the copies are made inside the call: 5 are idle, 7 are
    // wanted, 2 are added. A null callback is accepted.
    templates->PreInstances(kCrate, 7, nullptr);
    EXPECT_EQ(templates->idleCount(kCrate), 7) << "a loaded template makes only the missing copies";
    // A target below the present count removes nothing, so 7 stay idle.
    templates->PreInstances(kCrate, 2, nullptr);
    EXPECT_EQ(templates->idleCount(kCrate), 7);
    // The target is capped at 1000. It can be read here because no frame has run since the
    // request.
    templates->PreInstances("zuvu_common/assets/vbundles/templates/never.prefab", 2000, nullptr);
    EXPECT_EQ(templates->pendingTarget("zuvu_common/assets/vbundles/templates/never.prefab"), 1000u);

    std::vector<engine::SceneObject*> handed;
    // Eight requests against seven idle copies: the first seven empty the pool and the eighth
    // needs a fresh copy.
    for (int i = 0; i < 8; ++i) handed.push_back(templates->GetInstance(kCrate));
    for (int i = 0; i < 7; ++i) {
        ASSERT_NE(handed[i], nullptr);
        EXPECT_EQ(handed[i]->parent(), nullptr) << "detached from the pool";
    }
    EXPECT_EQ(templates->idleCount(kCrate), 0);
    ASSERT_NE(handed[7], nullptr) << "a new copy once the idle ones are out";
    EXPECT_EQ(templates->GetAssetUseCount(kCrate), 8);
    // Both give-backs lower the use count, 8 - 2 = 6, but only the one passed false is parked
    // again. The one passed true is not kept, so the idle count is 1 and not 2.
    EXPECT_TRUE(templates->RetrieveInstance(handed[0], false));
    EXPECT_TRUE(templates->RetrieveInstance(handed[1], true));
    EXPECT_EQ(templates->idleCount(kCrate), 1);
    EXPECT_EQ(templates->GetAssetUseCount(kCrate), 6);
    EXPECT_EQ(templates->GetInstance(kCrate), handed[0]) << "the given-back copy is handed out again";
}

TEST_F(VMultInstancePoolTest, GiveBackOfAForeignCopyIsWarnedAndLeavesItAlone) {
    BootWithContent();
    Preload(*V::templatePool(), kCrate, 1);
    engine::SceneObject* copy = V::templatePool()->GetInstance(kCrate);
    LogCapture log;
    // The copy came from the template pool, so the component pool must refuse it without parking
    // or destroying it. The null parent checked below shows it was not moved.
    EXPECT_FALSE(V::Pool<VComponentPool>()->RetrieveInstance(copy, false));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "Lurix.VComponentPool 回收资源失败~"));
    EXPECT_EQ(copy->parent(), nullptr);
    EXPECT_FALSE(copy->isDestroyed());
}

TEST_F(VMultInstancePoolTest, OrdinaryCollectionKeepsTemplatesInUseAndRemovesTheRest) {
    BootWithContent();
    auto templates = V::templatePool();
    Preload(*templates, kCrate, 2);
    // The panel gets two idle copies but no use, since pre-instancing counts none. That is what
    // lets the collection below remove it while the crate stays.
    Preload(*templates, kPanel, 2);
    // One of the two crate copies goes out, leaving one use and one idle copy. The handle reads
    // false once its object is destroyed, so it can be tested after the collection.
    engine::Handle<engine::SceneObject> used = templates->GetInstance(kCrate);
    pools()->GC();
    EXPECT_TRUE(templates->IsAssetExists(kCrate));
    EXPECT_EQ(templates->idleCount(kCrate), 1) << "idle copies of a template in use stay";
    EXPECT_TRUE(used);
    EXPECT_FALSE(templates->IsAssetExists(kPanel));
    EXPECT_EQ(templates->idleCount(kPanel), 0);
    // Pool collection and bundle collection are separate steps: the first lets go of the panel
    // template, and this one then unloads bundles that nothing uses.
    load()->GCUnUseBundle();
    EXPECT_EQ(VLoadModule::FindBundle(kPanel), nullptr);
    EXPECT_EQ(VLoadModule::FindBundle(kAtlas), nullptr) << "its dependencies go with it";
    EXPECT_NE(VLoadModule::FindBundle(kCrate), nullptr);
}

TEST_F(VMultInstancePoolTest, AsyncRequestForALoadedTemplateIsServedNextPassWithAnActiveCopy) {
    BootWithContent();
    auto templates = V::templatePool();
    Preload(*templates, kCrate, 1);
    // Remembers the only parked copy, so that the delivery can be compared with it and not just
    // checked for being non-null.
    engine::SceneObject* idle = templates->instanceRoot()->GetChild(0);
    ASSERT_NE(idle, nullptr);
    engine::SceneObject* got = nullptr;
    templates->GetInstance(kCrate,
                           [&](const std::string&, engine::SceneObject* copy, const VArgs&) { got = copy; });
    // Even with the template loaded, the callback must not run inside the request; callers can
    // rely on their own code finishing first.
    EXPECT_EQ(got, nullptr);
    RunFrames(1);
    EXPECT_EQ(got, idle);
    EXPECT_TRUE(got->activeInHierarchy());
}

TEST_F(VMultInstancePoolTest, TransformPoolHandsOutEmptyObjectsForAnyPathAndSurvivesCollection) {
    BootWithContent();
    auto transforms = V::Pool<VTransformPool>();
    ASSERT_TRUE(transforms);
    const std::string& fake = VDefine::SCENEOBJECT_POOL_ASSET();
    EXPECT_EQ(fake, "zuvu_common/我是[特批]的TransfromPool允许的假资源地址~");
    // The launch loader made 200 ready; asking for fewer makes none.
    EXPECT_EQ(transforms->idleCount(fake), 200);
    // The path is ignored: the request counts against the one shared fake address, where 200 idle
    // objects already exceed 3.
    transforms->PreInstances("ignored", 3, nullptr);
    EXPECT_EQ(transforms->idleCount(fake), 200);
    engine::SceneObject* empty = transforms->GetInstance("");
    ASSERT_NE(empty, nullptr);
    EXPECT_EQ(empty->childCount(), 0);
    EXPECT_EQ(transforms->idleCount(fake), 199);
    // Runs with one object out and 199 idle; the idle ones must outlast an ordinary collection.
    pools()->GC();
    EXPECT_EQ(transforms->idleCount(fake), 199);
    EXPECT_TRUE(transforms->RetrieveInstance(empty, false));
    // With true, the collection also empties the idle stock, including the object just given back.
    transforms->GC(true);
    EXPECT_EQ(transforms->idleCount(fake), 0);
}

TEST_F(VMultInstancePoolTest, PoolsAreCreatedInTheirOrderWithTheTablePoolThird) {
    BootWithContent();
    std::vector<std::string> names;
    for (const auto& logic : pools()->dirveList()) names.push_back(std::string(logic->GetType().name()));
    // The order matters to lookups by base class, which return the first match in this list, as
    // the last check shows.
    EXPECT_EQ(names, (std::vector<std::string>{"VManifestPool", "VAssetPool", "VSheetDataPool", "VShaderPool",
                                               "VTransformPool", "VSpriteAtlasPool", "VTexturePool",
                                               "VAudioPool", "VComponentPool", "VPanelPool", "VTemplatePool",
                                               "VEffectPool", "VUIEffectPool"}));
    EXPECT_EQ(pools()->poolGroupRoot()->name(), "Pool");
    EXPECT_NE(pools()->poolGroupRoot()->FindChild("Panel/Instances"), nullptr);
    // The group itself is switched off, so a copy under it is inactive in the hierarchy whatever
    // its own setting. A copy must leave the group to be seen.
    EXPECT_FALSE(pools()->poolGroupRoot()->FindChild("Panel")->activeSelf()) << "parked copies stay hidden";
    EXPECT_EQ(V::Pool<VNoneInstancePool>(), V::Pool<VManifestPool>())
        << "the first pool deriving from the class";
}

}  // namespace
}  // namespace Lurix
