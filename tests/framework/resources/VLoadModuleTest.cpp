// The bundle module on the packed test content: dependencies before dependants, one bundle per
// path, callbacks in registration order across bundles, retries, unloading with and without the
// assets, shader bundles kept, names refused, paths from the client setting.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/assets/Assets.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/resources/VAssetBundle.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VManifestPool.h"
#include "tests/framework/resources/ResourceFixture.h"
#include "tests/support/LoopbackServer.h"

namespace Lurix {
namespace {

using testing_support::LogCapture;

class VLoadModuleTest : public ResourceTest {};

TEST_F(VLoadModuleTest, DependenciesLoadBeforeTheBundleThatNeedsThem) {
    BootWithContent();
    VBundle* seen = nullptr;
    auto panel = load()->GetBundle(kPanel, [&](VBundle* b) { seen = b; });
    // The dependency list is reached through VAssetBundle, not through the base pointer that
    // GetBundle returns.
    auto* content = dynamic_cast<VAssetBundle*>(panel.get());
    ASSERT_NE(content, nullptr);
    ASSERT_EQ(content->depends().size(), 2u);
    bool orderKept = true;
    ASSERT_TRUE(RunUntil([&] {
        // Checked every frame from the panel's first progress on. Once orderKept is false it stays
        // false, so a single bad frame fails the test even if the dependencies finish afterwards.
        if (panel->bundleProgress() > 0) {
            for (const auto& dependency : content->depends())
                orderKept = orderKept && dependency->bundleProgress() == 1.0f;
        }
        return seen != nullptr;
    }));
    EXPECT_TRUE(orderKept) << "the panel started before both dependencies were loaded";
    EXPECT_EQ(seen, panel.get());
    EXPECT_NE(panel->GetAsset<engine::SceneObject>(), nullptr);
    // The panel is the one user of each dependency, so each count must be exactly 1.
    for (const auto& dependency : content->depends()) EXPECT_EQ(dependency->refCount(), 1);
}

// A new world starts its frame count again; the stamp of the last asset loaded in the world
// before holds nothing back.
TEST_F(VLoadModuleTest, AFrameCountStartedAgainDoesNotHoldLoadsBack) {
    BootWithContent();
    // The stamp is static and so outlives a world. Set 5000 frames ahead, a load that waited for
    // the frame count to catch up with it would miss the limit of the wait below.
    VBundle::loadAssetFrame = engine::Time::frameCount() + 5000;
    VBundle* seen = nullptr;
    auto crate = load()->GetBundle(kCrate, [&](VBundle* b) { seen = b; });
    ASSERT_TRUE(RunUntil([&] { return seen != nullptr; }, 60));
    EXPECT_NE(crate->GetAsset<engine::SceneObject>(), nullptr);
}

// The callbacks write down their name and the frame they ran in, so one list shows the order, the
// number of calls and the delay.
TEST_F(VLoadModuleTest, TwoRequestsInOneFrameShareOneBundleAndRunInOrderLater) {
    BootWithContent();
    std::vector<std::string> calls;
    int requestFrame = engine::Time::frameCount();
    auto a = load()->GetBundle(
        kCrate, [&](VBundle*) { calls.push_back("first@" + std::to_string(engine::Time::frameCount())); });
    auto b = load()->GetBundle(
        kCrate, [&](VBundle*) { calls.push_back("second@" + std::to_string(engine::Time::frameCount())); });
    EXPECT_EQ(a, b);
    // Each request adds a use, even when it gets an existing bundle, so each one needs its own
    // UnUseBundle later.
    EXPECT_EQ(a->refCount(), 2);
    ASSERT_TRUE(RunUntil([&] { return calls.size() == 2; }));
    // "first@" has 6 characters and "second@" has 7; what follows is the frame number, which stoi
    // reads below.
    EXPECT_EQ(calls[0].substr(0, 6), "first@");
    EXPECT_EQ(calls[1].substr(0, 7), "second@");
    // Strictly later: a caller can rely on GetBundle returning before its callback runs.
    EXPECT_GT(std::stoi(calls[0].substr(6)), requestFrame);
    EXPECT_EQ(a->progress(), 1.0f);

    // Already loaded: called back no earlier than the next frame, and not loading again.
    bool again = false;
    load()->GetBundle(kCrate, [&](VBundle*) { again = true; });
    // Even for a loaded bundle the callback does not run inside GetBundle.
    EXPECT_FALSE(again);
    RunFrames(1);
    EXPECT_TRUE(again);
}

TEST_F(VLoadModuleTest, EarlierRequestIsCalledBackFirstEvenWhenTheLaterFinishesFirst) {
    BootWithContent();
    std::vector<std::string> order;
    bool crateReadyBeforePanelCall = false;
    // Declared before the panel's callback, which captures it by reference and reads it only after
    // the second request has filled it. The null check there covers a callback that comes earlier.
    std::shared_ptr<VBundle> crate;
    // The panel waits for two dependencies; the crate has none and is ready much sooner.
    load()->GetBundle(kPanel, [&](VBundle*) {
        order.push_back("panel");
        // An asset that is already there shows that the crate had finished loading and was only
        // waiting for its turn to be called back.
        crateReadyBeforePanelCall = crate && crate->GetAsset() != nullptr;
    });
    crate = load()->GetBundle(kCrate, [&](VBundle*) { order.push_back("crate"); });
    ASSERT_TRUE(RunUntil([&] { return order.size() == 2; }));
    EXPECT_EQ(order, (std::vector<std::string>{"panel", "crate"}));
    EXPECT_TRUE(crateReadyBeforePanelCall) << "the crate should have finished first";
}

TEST_F(VLoadModuleTest, ThreeFailedDownloadsEndInAnInvalidBundleWithANullAsset) {
    // The server hands out the same package folder the boot uses. The config with its address has
    // to be written before Boot.
    testing_support::LoopbackServer server;
    server.ServeFolder(package.string());
    WriteLocalConfig("UPDATE_MODE = Off\nCDN = " + server.Url("/") + "\n");
    std::filesystem::copy(std::filesystem::path(ZUVU_TEST_PACKAGE_DIR) / "StreamingAssets" / "android",
                          package / "android", std::filesystem::copy_options::recursive);
    Boot();
    // Set after the boot, which forgets the batch state on a first launch.
    engine::KeyValueStore::SetInt("Valid_asset_batch_from_server", 1);
    auto manifests = V::Pool<VManifestPool>();
    manifests->GetAllManifest();
    // All three folders must have their manifest before the crate is asked for. Only then is the
    // crate's path switched to status 500, so the failures come from the bundle itself and not
    // from a missing manifest.
    ASSERT_TRUE(RunUntilReal([&] { return manifests->folder2manifestDict().size() == 3; }, 10));
    server.SetStatus("/android/zuvu_common/assets/vbundles/templates/crate.prefab", 500);

    LogCapture log;
    bool called = false;
    // A pointer that is not null, so the null check below proves that the callback really received
    // a null asset. It is never dereferenced.
    engine::Object* asset = reinterpret_cast<engine::Object*>(1);
    auto bundle = load()->GetBundle(kCrate, [&](VBundle* b) {
        called = true;
        asset = b->GetAsset();
    });
    EXPECT_NE(bundle->fullUrlPath().find("http://"), std::string::npos)
        << "valid server assets route to the server";
    ASSERT_TRUE(RunUntilReal([&] { return called; }, 10));
    // The log and the server must agree: three errors for three requests, so there is no silent
    // retry and no fourth attempt.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "bundle laod fail,path=" + std::string(kCrate) + ",error="),
              3);
    EXPECT_TRUE(bundle->inValidBundle());
    EXPECT_EQ(asset, nullptr);
    EXPECT_EQ(server.RequestCount("/android/zuvu_common/assets/vbundles/templates/crate.prefab"), 3);
}

TEST_F(VLoadModuleTest, UnloadingKeepsOrDestroysTheAssetTakenFromTheBundle) {
    BootWithContent();
    // Both passes use the same path. The second one works only because the first has removed the
    // bundle completely and a new one is loaded.
    for (const bool keep : {true, false}) {
        SCOPED_TRACE(keep ? "keep" : "destroy");
        std::shared_ptr<VBundle> bundle;
        bool loaded = false;
        bundle = load()->GetBundle(kTable, [&](VBundle*) { loaded = true; });
        ASSERT_TRUE(RunUntil([&] { return loaded; }));
        // The handle turns false once its object is destroyed, which a raw pointer could not show.
        engine::Handle<engine::Object> asset = bundle->GetAsset();
        ASSERT_TRUE(asset);
        ASSERT_EQ(bundle->refCount(), 1);
        // The count drops from 1 to 0 here, and the flag given now decides what happens to the
        // asset. The bundle itself goes in the collection that follows.
        load()->UnUseBundle(kTable, keep);
        load()->GCUnUseBundle(kTable);
        EXPECT_EQ(VLoadModule::FindBundle(kTable), nullptr) << "the bundle is gone";
        // The shared pointer held by the test keeps the bundle readable after the module has
        // dropped it.
        EXPECT_TRUE(bundle->isDestroyed());
        EXPECT_EQ(bool(asset), keep);
        // In the keep pass the asset has outlived its bundle, so the test has to destroy it
        // itself.
        if (asset) engine::Object::DestroyImmediate(asset.get());
    }
}

TEST_F(VLoadModuleTest, ShaderBundlesSurviveCollectionAndUsedOnesStay) {
    BootWithContent();
    int loaded = 0;
    load()->GetBundle(kVariants, [&](VBundle*) { ++loaded; });
    load()->GetBundle(kShader, [&](VBundle*) { ++loaded; });
    load()->GetBundle(kCrate, [&](VBundle*) { ++loaded; });
    load()->GetBundle(kTable, [&](VBundle*) { ++loaded; });
    ASSERT_TRUE(RunUntil([&] { return loaded == 4; }));
    // Three bundles lose their only use and the table keeps its own. Of the three, just the crate
    // may be collected, since the other two are shader bundles.
    for (const char* path : {kVariants, kShader, kCrate}) load()->UnUseBundle(path, false);
    load()->GCUnUseBundle();
    EXPECT_NE(VLoadModule::FindBundle(kVariants), nullptr);
    EXPECT_NE(VLoadModule::FindBundle(kShader), nullptr);
    EXPECT_EQ(VLoadModule::FindBundle(kCrate), nullptr);
    EXPECT_NE(VLoadModule::FindBundle(kTable), nullptr) << "still used";
}

TEST_F(VLoadModuleTest, BadNamesAreRefusedAndEndAsMissingAssets) {
    BootWithContent();
    EXPECT_EQ(load()->GetBundle(kCrate, nullptr), nullptr);
    EXPECT_EQ(VLoadModule::FindBundle(kCrate), nullptr) << "a null callback creates nothing";

    LogCapture log;
    // One way of being wrong per entry: parent folders in the path, an empty segment, backslashes,
    // upper case, a name the manifest does not list, and a folder that is no project folder.
    const char* refused[] = {"zuvu_ui/assets/vbundles/../../../etc/passwd",
                             "zuvu_ui//etc/passwd",
                             "zuvu_ui/assets\\vbundles\\a.prefab",
                             "zuvu_ui/assets/vbundles/UIPanels/a.prefab",
                             "zuvu_ui/assets/vbundles/uipanels/notlisted.prefab",
                             "nofolder/assets/a.prefab"};
    int calls = 0;
    for (const char* path : refused) {
        // The path is captured by value, because the callback runs long after the loop variable
        // has moved on.
        load()->GetBundle(path, [&, path](VBundle* b) {
            ++calls;
            EXPECT_TRUE(b->inValidBundle()) << path;
            EXPECT_EQ(b->GetAsset(), nullptr) << path;
        });
    }
    // A refused name still gets its callback, so a caller waiting for the bundle is not left
    // hanging.
    ASSERT_TRUE(RunUntil([&] { return calls == 6; }, 30));
    // The five entries in zuvu_ui are logged as refused; the one in an unknown folder has its own
    // message, checked below.
    EXPECT_GE(log.Count(engine::LogLevel::Error, "bundle refused (missing asset)"), 5);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "资源配置路径 path:nofolder/assets/a.prefab"));
}

// An empty path (a row of a missing table) or one in no project folder is a missing bundle: the
// error is logged, and its text never becomes a folder, a bundle name or an address.
TEST_F(VLoadModuleTest, APathInNoProjectFolderIsMissing) {
    BootWithContent();
    LogCapture log;
    EXPECT_EQ(VClientSetting::GetManifestFolderName(""), "");
    EXPECT_EQ(VClientSetting::GetBundleNameByShortPath("nofolder/a.prefab"), "");
    int calls = 0;
    for (const char* path : {"", "nofolder/assets/b.prefab"}) {
        auto bundle = load()->GetBundle(path, [&](VBundle* b) {
            ++calls;
            EXPECT_TRUE(b->inValidBundle());
            EXPECT_EQ(b->GetAsset(), nullptr);
        });
        // GetBundle returns a bundle even for these paths, and its address must not contain the
        // text of the error message.
        EXPECT_EQ(bundle->fullUrlPath().find("资源配置路径"), std::string::npos) << bundle->fullUrlPath();
    }
    ASSERT_TRUE(RunUntil([&] { return calls == 2; }, 30));
    // Walks the whole static table, folder first and bundle name second, because the error text
    // could have ended up as either key.
    for (const auto& [folder, bundles] : VLoadModule::folderName2BundleName2BundleDict()) {
        EXPECT_EQ(folder.find("资源配置路径"), std::string::npos);
        for (const auto& [name, bundle] : bundles) EXPECT_EQ(name.find("资源配置路径"), std::string::npos);
    }
    // The empty path appears in the message as nothing between "path:" and the comma.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "资源配置路径 path:,"));
}

// A manifest whose bundles depend on themselves or on each other in a ring is refused where the
// ring closes, instead of creating bundles for ever.
TEST_F(VLoadModuleTest, DependencyCyclesAreRefusedWithTheRing) {
    BootWithContent();
    const auto manifests = V::Pool<VManifestPool>();
    engine::BundleManifest* ui = manifests->GetManifest("zuvu_ui");
    engine::BundleManifest* common = manifests->GetManifest("zuvu_common");
    ASSERT_TRUE(ui && common);
    const std::string panel = VClientSetting::GetBundleNameByShortPath(kPanel);
    const std::string crate = VClientSetting::GetBundleNameByShortPath(kCrate);
    const auto panelDeps = ui->GetDirectDependencies(panel);
    ASSERT_FALSE(panelDeps.empty());
    // The panel's first dependency now depends on the panel, which closes a ring of two; the crate
    // gets itself as its dependency. Both keep their hash, so only the dependencies change. This
    // has to happen before the bundles are requested.
    ui->Add(panelDeps[0], ui->GetAssetBundleHash(panelDeps[0]), {panel});
    common->Add(crate, common->GetAssetBundleHash(crate), {crate});

    LogCapture log;
    int calls = 0;
    load()->GetBundle(kPanel, [&](VBundle*) { ++calls; });
    load()->GetBundle(kCrate, [&](VBundle* b) {
        ++calls;
        EXPECT_TRUE(b->inValidBundle());
    });
    // Both requests must still be called back; a refused ring may not leave its callers waiting.
    ASSERT_TRUE(RunUntil([&] { return calls == 2; }, 60));
    // The message names the ring from the requested bundle round to itself, so the entry that
    // closes it can be found in the manifest.
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "dependency cycle " + panel + " -> " + panelDeps[0] + " -> " + panel));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "depends on itself"));
}

TEST_F(VLoadModuleTest, SceneBundleOpensInPlaceOfTheOpenScenes) {
    BootWithContent();
    bool loaded = false;
    auto bundle = load()->GetBundle(kScene, [&](VBundle*) { loaded = true; });
    ASSERT_TRUE(RunUntil([&] { return loaded; }));
    ASSERT_NE(bundle->GetScene(), nullptr);
    EXPECT_EQ(engine::ActiveScene(), bundle->GetScene());
    EXPECT_NE(engine::SceneObject::Find("ground"), nullptr);
    // Loading the scene replaces the open ones, so objects that must outlive it, such as the pool
    // root, need to be kept out of that.
    EXPECT_NE(V::PoolModule()->poolGroupRoot(), nullptr) << "the pool root survives the scene load";
}

TEST_F(VLoadModuleTest, BundlePathsClampTheProjectIndex) {
    BootWithContent();
    // An index past the end takes the last folder and a negative one the first: 5 gives
    // zuvu_config and -1 gives zuvu_common.
    EXPECT_EQ(V::GetABPath(5, "x.prefab"), "zuvu_config/assets/vbundles/x.prefab");
    EXPECT_EQ(V::GetABPath(-1, "x.prefab"), "zuvu_common/assets/vbundles/x.prefab");
    EXPECT_EQ(V::GetAtlasABPath(1, "common.spriteatlas"),
              "zuvu_ui/assets/vbundles/spriteatlas/common.spriteatlas");
    // The reset before gives a setting of its own to edit; the one at the end drops the emptied
    // folder list again, so that later tests do not see it.
    VClientSetting::ResetForTests();
    VClientSetting::instance()->_bundleFolders.clear();
    // With no folders there is nothing to clamp to, so the result is an empty path and not an
    // access outside the list.
    EXPECT_EQ(V::GetABPath(0, "x"), "");
    EXPECT_EQ(V::GetAtlasABPath(0, "x"), "");
    VClientSetting::ResetForTests();
}

TEST_F(VLoadModuleTest, LoadingEventsFrameTheWorkAndALoadingBundleRefusesToBeDestroyed) {
    BootWithContent();
    std::vector<std::string> events;
    float lastProgress = -1;
    load()->onEnterLoading += [&] { events.push_back("enter"); };
    load()->onLoadingProgress += [&](float p) { lastProgress = p; };
    load()->onExitLoading += [&] { events.push_back("exit"); };
    bool loaded = false;
    auto bundle = load()->GetBundle(kCrate, [&](VBundle*) { loaded = true; });
    EXPECT_FALSE(VLoadModule::loadingBundleList().empty());

    testing_support::LogCapture log;
    // The load has only just been requested, so the call must change nothing but the log, and the
    // bundle goes on to load normally.
    bundle->DoDestroy();
    EXPECT_FALSE(bundle->isDestroyed());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error,
                             "加载中的Bundle不允许中途释放,path = assets/vbundles/templates/crate.prefab"));

    // Waits for the list to empty as well, because the exit event belongs to the end of all
    // loading and not to the single callback.
    ASSERT_TRUE(RunUntil([&] { return loaded && VLoadModule::loadingBundleList().empty(); }));
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
    EXPECT_EQ(lastProgress, 1.0f);

    // A delivered asset destroyed by its users first (as at teardown) leaves a bundle that is not
    // loading: it goes quietly.
    ASSERT_NE(bundle->GetAsset(), nullptr);
    // Leaves the bundle without its asset although it has finished, a state that must not be
    // mistaken for still loading.
    engine::Object::DestroyImmediate(bundle->GetAsset());
    bundle->DoDestroy();
    EXPECT_TRUE(bundle->isDestroyed());
    // The log was not cleared, so the single entry is the refusal from above and the second
    // DoDestroy added none.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "加载中的Bundle不允许中途释放"), 1);
}

TEST_F(VLoadModuleTest, QuittingDuringTheLaunchLoadEndsTheTableBundlesInFlightQuietly) {
    std::filesystem::copy(std::filesystem::path(ZUVU_TEST_PACKAGE_DIR) / "StreamingAssets" / "android",
                          package / "android", std::filesystem::copy_options::recursive);
    Boot();
    // Shared pointers, so the bundles can still be asked for their state after the quit has torn
    // down the module.
    std::vector<std::shared_ptr<VBundle>> inFlight;
    ASSERT_TRUE(RunUntil(
        [&] {
            for (const auto& bundle : VLoadModule::loadingBundleList()) {
                // Table bundles are recognised by a part of their name. Only those below full
                // progress are taken, since the test is about loads that the quit interrupts.
                if (bundle->bundleName().find("xlsxassets") != std::string::npos && bundle->progress() < 1.0f)
                    inFlight.push_back(bundle);
            }
            return !inFlight.empty();
        },
        600))
        << "no table bundle was seen loading";
    // Started only now, so that it holds just what the quit itself logs.
    LogCapture log;
    world().RaiseQuit();
    EXPECT_EQ(VEntry::instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "加载中的Bundle不允许中途释放"), 0);
    // Unlike a DoDestroy in the middle of a normal load, the quit must really destroy the
    // unfinished bundles, and without the error.
    for (const auto& bundle : inFlight) EXPECT_TRUE(bundle->isDestroyed()) << bundle->bundleName();
}

}  // namespace
}  // namespace Lurix
