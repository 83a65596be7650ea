// The bundle cache and hot update: batch tables, the boot's package and content-server cache
// runs against a loopback content server, the "Valid_" keys, retries and failing servers.
#include <gtest/gtest.h>

#include <map>

#include "engine/object/Objects.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/core/VGameMachine.h"
#include "framework/resources/VAssetsCacheState.h"
#include "framework/resources/VLaunchLoader.h"
#include "framework/resources/VSceneLoadModule.h"
#include "tests/framework/resources/ResourceFixture.h"
#include "tests/support/ContentServer.h"

namespace Lurix {
namespace {

using testing_support::ContentServer;
using KV = engine::KeyValueStore;

// Batch i ends where batch i + 1 starts, so CountFor reads the next entry of indexList: index 0
// gives 3 and index 1 gives 7. The last batch has no next entry and takes all 10 names. An index
// outside the table, such as 5 or -1, also means the whole list.
TEST(VAssetsBatchInfoTest, ABatchCoversTheNamesUpToItsBoundary) {
    engine::Json json = {{"indexList", {0, 3, 7}}, {"bundleNameList", engine::Json::array()}};
    for (int i = 0; i < 10; ++i)
        json["bundleNameList"].push_back("assets/vbundles/b" + std::to_string(i) + ".png");
    const auto info = VAssetsBatchInfo::FromJson(json);
    for (const auto& [index, count] :
         std::vector<std::pair<int, size_t>>{{0, 3}, {1, 7}, {2, 10}, {5, 10}, {-1, 10}}) {
        EXPECT_EQ(info.CountFor(index), count) << index;
    }
    EXPECT_EQ(VAssetsBatchInfo::BundleName(), "assets/vbundles/assetbatchinfo.asset");
    EXPECT_EQ(VAssetsBatchInfo::AssetName(), "assetbatchinfo");
}

// Each entry of the list is checked on its own, so one bad name does not cost the good ones. The
// parent path, the absolute path and the number 7, which is no string at all, are reported through
// the optional second argument. That makes three refusals and one name kept.
TEST(VAssetsBatchInfoTest, DownloadedNamesThatCouldEscapeTheirFolderAreDropped) {
    const engine::Json json = {
        {"indexList", {0, 4}},
        {"bundleNameList", {"assets/vbundles/ok.png", "../../etc/passwd", "/abs.png", 7}}};
    std::vector<std::string> refused;
    const auto info = VAssetsBatchInfo::FromJson(json, &refused);
    EXPECT_EQ(info.bundleNameList, std::vector<std::string>{"assets/vbundles/ok.png"});
    EXPECT_EQ(refused.size(), 3u);
}

class VAssetsCacheStateTest : public ResourceTest {
  protected:
    void SetUp() override {
        ResourceTest::SetUp();
        // The base fixture resets the load module and the client settings but not the cache state,
        // so this fixture does it both before and after each test.
        VAssetsCacheState::ResetForTests();
        std::filesystem::copy(std::filesystem::path(ZUVU_TEST_PACKAGE_DIR) / "StreamingAssets" / "android",
                              package / "android", std::filesystem::copy_options::recursive);
        // The server has to exist before the config is written, because the CDN line carries the
        // address it reports. Both must be in place before BootToLaunch creates the entry.
        server = std::make_unique<ContentServer>(std::string(ZUVU_TEST_PACKAGE_DIR) + "/server");
        WriteLocalConfig("CDN = " + server->cdn() + "\nUPDATE_MODE = Auto\n");
    }
    // The base teardown runs while the server is still there; only then is the server dropped and
    // the cache state reset.
    void TearDown() override {
        ResourceTest::TearDown();
        server.reset();
        VAssetsCacheState::ResetForTests();
    }
    // Boots a new entry and runs until its launch loader has finished; every frame the sampler
    // sees the trunk state's progress.
    void BootToLaunch(const std::function<void(const VProgressState&)>& sampler = nullptr) {
        CreateEntry();
        ASSERT_TRUE(RunUntilReal(
            [&] {
                // The modules are looked up anew in every pass and checked for null, since the
                // condition already runs while the entry is still coming up.
                const auto machine = V::GameMachine();
                if (sampler && machine) {
                    // The cast gives null for an empty trunk state as well as for a state without
                    // progress, so the sampler sees progress states only.
                    if (const auto* state = dynamic_cast<const VProgressState*>(machine->trunkState().get()))
                        sampler(*state);
                }
                const auto scenes = V::SceneLoaderModule();
                // An empty trunk state alone is not enough, as it can also be empty before the
                // launch load is over. The launch loader must stand at exactly 1 and no loader may
                // be current. The test of scenes comes first because the calls after it
                // dereference the pointer.
                return V::GameMachine() && !V::GameMachine()->trunkState() && scenes &&
                       scenes->launchLoader()->progress() == 1.0f && !scenes->currentLoader();
            },
            30))
            << "the boot did not reach launch completion";
    }
    // Throws the entry away as a restart would; the store and the disk cache stay.
    void Restart() {
        // The entry goes first and gets one frame to wind down before the static state is reset.
        // The server member is untouched, so its request counts run on across a restart.
        DestroyEntry();
        RunFrames(1);
        VEntry::ResetForTests();
        VLoadModule::ResetForTests();
    }
    // The crate template as the bundle layer now serves it: its child count tells the copies apart.
    int CrateChildren() {
        // The answer comes through a callback, so frames must run until it arrives. A result of -1
        // means no bundle came or its asset is no scene object; the tests below expect 2 children
        // from the package's copy and 3 from the server's.
        VBundle* got = nullptr;
        V::LoadModule()->GetBundle(kCrate, [&](VBundle* b) { got = b; });
        EXPECT_TRUE(RunUntilReal([&] { return got != nullptr; }, 10));
        const auto* crate = got ? dynamic_cast<engine::SceneObject*>(got->GetAsset()) : nullptr;
        return crate ? crate->childCount() : -1;
    }
    static std::string CratePath() {
        return ContentServer::PathOf("zuvu_common/assets/vbundles/templates/crate.prefab");
    }
    static std::string ManifestPath() { return ContentServer::PathOf("zuvu_common/zuvu_common"); }

    std::unique_ptr<ContentServer> server;
};

TEST_F(VAssetsCacheStateTest, TheCacheFillsFromThePackageThenTheServerAndAChangedBundleComesOnce) {
    // The capture has to start before the boot, since the two errors ruled out at the end of this
    // part would be logged during it.
    testing_support::LogCapture log;
    // The bar runs through its windows: package 0 to 0.3, server 0.3 to 0.6, launch 0.6 to 1.
    std::map<float, std::vector<float>> windows;
    // Samples are grouped by the start of their window. The key is a float compared exactly, so
    // the lookups below work only if the states use the very same values 0, 0.3 and 0.6.
    BootToLaunch(
        [&](const VProgressState& state) { windows[state.progressStart()].push_back(state.progress()); });
    // The size is checked before any lookup, because operator[] on the map would add an empty
    // window and change the count.
    ASSERT_EQ(windows.size(), 3u);
    const std::vector<std::pair<float, float>> expected = {{0.0f, 0.3f}, {0.3f, 0.6f}, {0.6f, 1.0f}};
    for (const auto& [start, end] : expected) {
        const auto& seen = windows[start];
        ASSERT_FALSE(seen.empty()) << start;
        for (float p : seen) {
            EXPECT_GE(p, start - 1e-6f);
            EXPECT_LE(p, end + 1e-6f);
        }
    }
    EXPECT_FLOAT_EQ(windows[0.0f].front(), 0.0f);
    EXPECT_FLOAT_EQ(windows[0.6f].back(), 1.0f);
    // The default of -1 tells a key that was never written from a stored 0, which is a legal value
    // for both the source flag and the batch index.
    EXPECT_EQ(KV::GetInt("Valid_asset_batch_from_server", -1), 1);
    EXPECT_EQ(KV::GetInt("Valid_asset_batch_index", -1), 0);
    EXPECT_EQ(KV::GetInt("Pre_manifest_version_code", -1), 2) << "one manifest version per cache run";
    EXPECT_EQ(KV::GetInt("Valid_full_manifest_version_code", -1), 2);
    EXPECT_EQ(server->RequestCount(CratePath()), 1);
    EXPECT_EQ(server->RequestCount(ManifestPath()), 1);
    EXPECT_EQ(CrateChildren(), 3) << "the server's copy of the changed bundle";
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "没有读取到一套完整的资源"));
    EXPECT_FALSE(log.Contains(engine::LogLevel::Error, "CDN服务器没有更新到一套完整的资源"));

    Restart();
    const int before = server->TotalRequests();
    BootToLaunch();
    EXPECT_EQ(server->RequestCount(CratePath()), 1) << "served from the cache on the next boot";
    EXPECT_EQ(server->RequestCount(ManifestPath()), 2) << "manifests come under a new version each process";
    EXPECT_EQ(KV::GetInt("Valid_full_manifest_version_code", -1), 3);
    EXPECT_EQ(KV::GetInt("Valid_asset_batch_from_server", -1), 1);
    EXPECT_LE(server->TotalRequests() - before, 3 + 3 + 1)
        << "three manifests, three batch tables, the config";
    EXPECT_EQ(CrateChildren(), 3);
}

TEST_F(VAssetsCacheStateTest, ALaterBatchReusesTheLoadedManifestsAndAPackageRunKeepsTheServerKeys) {
    BootToLaunch();
    const int manifests = server->RequestCount(ManifestPath());
    const int version = KV::GetInt("Valid_full_manifest_version_code", -1);

    // Already valid: answered later, never inside the call.
    std::vector<bool> results;
    // The arguments are the batch index, the callback and the start and end of the progress
    // window. Batch 0 is already valid after the boot, so the answer is due one frame later.
    V::RequestAssetBatch(
        0, [&](bool ok) { results.push_back(ok); }, 0, 1);
    EXPECT_TRUE(results.empty());
    RunFrames(1);
    EXPECT_EQ(results, std::vector<bool>{true});

    results.clear();
    V::RequestAssetBatch(
        1, [&](bool ok) { results.push_back(ok); }, 0.2f, 0.6f);
    auto state = V::GameMachine()->GetState<VAssetsCacheState>();
    // Batch 1 is not valid yet, so the request enters the cache state within the call, before any
    // frame has run.
    ASSERT_EQ(V::GameMachine()->trunkState(), state);
    // The first sample is taken before a frame runs. The window from 0.2 to 0.6 is 0.4 wide, so a
    // tenth of it puts the bar at 0.2 + 0.04 = 0.24.
    std::vector<float> progress{state->progress()};
    ASSERT_TRUE(RunUntilReal(
        [&] {
            // Progress is read only while the state is still the trunk state, so nothing sampled
            // after the run has left it can spoil the order check.
            if (V::GameMachine()->trunkState() == state) progress.push_back(state->progress());
            return !results.empty();
        },
        10));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_FLOAT_EQ(progress.front(), 0.24f) << "no manifest to download: a tenth of the window at once";
    EXPECT_FLOAT_EQ(progress.back(), 0.6f) << "every bundle already cached: the whole window";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(server->RequestCount(ManifestPath()), manifests) << "the launch loader's manifests are used";
    EXPECT_EQ(KV::GetInt("Valid_asset_batch_index", -1), 1);
    EXPECT_EQ(KV::GetInt("Valid_full_manifest_version_code", -1), version);

    // A valid package run after a valid server cache writes nothing.
    results.clear();
    // The state is entered directly with the package's root path and batch 0. Had this run stored
    // its result, the keys would read 0 and 0; they stay at 1 and 1.
    V::GameMachine()->Enter<VAssetsCacheState>(std::make_shared<VAssetsCacheStateArgs>(
        V::GameConfig()->pack_asset_root_path(), 0, [&](bool ok) { results.push_back(ok); }, 0.0f, 1.0f));
    ASSERT_TRUE(RunUntilReal([&] { return !results.empty(); }, 10));
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(KV::GetInt("Valid_asset_batch_from_server", -1), 1);
    EXPECT_EQ(KV::GetInt("Valid_asset_batch_index", -1), 1);

    // Wrong arguments are refused.
    testing_support::LogCapture log;
    results.clear();
    // These are the base arguments, without a root path or batch index. The callback must still
    // hear false, or a caller waiting for it would never go on.
    V::GameMachine()->Enter<VAssetsCacheState>(
        std::make_shared<VProgressStateArgs>([&](bool ok) { results.push_back(ok); }, 0.0f, 1.0f));
    RunFrames(1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "参数错误"));
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(VAssetsCacheStateTest, AServerThatAnswers500IsRetriedTenTimesAndTheBootGoesOnFromThePackage) {
    server->SetFault(ContentServer::Fault::ServerError);
    testing_support::LogCapture log;
    const double start = engine::Time::realtimeSinceStartup();
    BootToLaunch();
    EXPECT_EQ(server->RequestCount(ManifestPath()), 10);
    // The waits between the attempts grow: 0.1 s doubling, at most 10 s.
    EXPECT_GE(engine::Time::realtimeSinceStartup() - start,
              0.1 + 0.2 + 0.4 + 0.8 + 1.6 + 3.2 + 6.4 + 10 + 10 - 1);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "一直缓存失败,放弃……"));
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CDN服务器没有更新到一套完整的资源……"));
    EXPECT_EQ(KV::GetInt("Valid_asset_batch_from_server", -1), 0) << "the package run stays the valid one";
    EXPECT_EQ(KV::GetInt("Valid_full_manifest_version_code", -1), 1);
    EXPECT_EQ(CrateChildren(), 2) << "the package's copy";
}

TEST_F(VAssetsCacheStateTest, ADroppedBundleEndsTheRunInvalidWhileTheOtherFilesAreCached) {
    // The fault is tied to the crate's path, so the manifests and the other bundles still arrive
    // while this one file uses up its ten attempts.
    server->SetFault(ContentServer::Fault::Drop, CratePath());
    testing_support::LogCapture log;
    BootToLaunch();
    EXPECT_EQ(server->RequestCount(CratePath()), 10);
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "CDN服务器没有更新到一套完整的资源……"));
    EXPECT_EQ(KV::GetInt("Valid_asset_batch_from_server", -1), 0);
    const std::string texture = ContentServer::PathOf("zuvu_ui/assets/vbundles/2dtextures/bg.png");
    EXPECT_EQ(server->RequestCount(texture), 1);

    // Once the server answers again only the missing bundle is fetched.
    server->SetFault(ContentServer::Fault::None, CratePath());
    Restart();
    BootToLaunch();
    // The ten failed attempts plus one good one make 11. The texture stays at one request, which
    // shows that files cached by an invalid run are kept for the next.
    EXPECT_EQ(server->RequestCount(CratePath()), 11);
    EXPECT_EQ(server->RequestCount(texture), 1);
    EXPECT_EQ(KV::GetInt("Valid_asset_batch_from_server", -1), 1);
}

}  // namespace
}  // namespace Lurix
