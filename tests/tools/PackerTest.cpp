// The packer: what it writes for good input, and the file and reason it gives for bad input.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/assets/Assets.h"
#include "tests/support/EngineWorld.h"
#include "tests/support/TempFolder.h"
#include "tools/packer/Packer.h"

namespace {

namespace fs = std::filesystem;

// Gives each test a temporary folder, with input roots as subfolders and the packed result under
// out.
class PackerTest : public testing_support::EngineWorldTest {
  protected:
    // Creates missing folders and replaces an existing file, so a second call with the same path
    // simulates an edit. Binary mode keeps the bytes as given on each platform.
    void Put(const std::string& root, const std::string& relative, const std::string& text) {
        const fs::path file = dir / root / relative;
        fs::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
    }
    // The output folder is the same for each call, so a later pack in a test writes over the
    // earlier one. Bundles must be opened again to see the new result.
    zuvu_tools::PackResult PackRoots(std::vector<std::string> roots) {
        zuvu_tools::PackOptions options;
        for (const auto& root : roots) options.roots.push_back((dir / root).string());
        options.output = (dir / "out").string();
        return zuvu_tools::Pack(options);
    }
    // Whether some error names the file and contains the reason.
    static bool Refused(const zuvu_tools::PackResult& result, const std::string& file,
                        const std::string& reason) {
        // File and reason must occur in the same error. Otherwise the name from one error and the
        // reason from another would pass together.
        for (const auto& error : result.errors) {
            if (error.find(file) != std::string::npos && error.find(reason) != std::string::npos) return true;
        }
        return false;
    }
    // Must stay declared before dir: members are initialized in declaration order, and dir takes
    // its path from this folder.
    testing_support::TempFolder temp{"zuvu-packer"};
    fs::path dir = temp.path();
};

TEST_F(PackerTest, WritesOneBundlePerAssetAndAManifestWithDependenciesAndHashes) {
    // The prefab in root a depends on a texture in root b, so the pack has to resolve dependencies
    // over the roots together.
    Put("a", "zuvu_ui/assets/vbundles/uipanels/home.prefab",
        R"({"dependencies":["assets/vbundles/2dtextures/bg.png"],"name":"home","components":[{"type":"Lurix.VPoolInfo"}]})");
    Put("b", "zuvu_ui/assets/vbundles/2dtextures/bg.png", "png bytes");
    Put("a", "zuvu_config/assets/vbundles/xlsxassets/item.csv", "key\n1\n");
    Put("b", "zuvu_config/assets/vbundles/xlsxassets/item.asset",
        R"({"type":"Lurix.ItemSheetData","name":"Item","rows":[{"key":10001}]})");
    const auto result = PackRoots({"a", "b"});
    ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
    // The three are the prefab, the texture and item.asset. The generated batch tables and
    // manifests are not counted.
    EXPECT_EQ(result.bundleCount, 3) << "the table source is skipped";
    const fs::path android = dir / "out" / "android";
    EXPECT_FALSE(fs::exists(android / "zuvu_config/assets/vbundles/xlsxassets/item.csv"));

    // A folder's manifest is a bundle named after the folder itself, hence zuvu_ui twice in the
    // path.
    auto manifestBundle = engine::Bundle::Open((android / "zuvu_ui" / "zuvu_ui").string());
    ASSERT_TRUE(manifestBundle);
    auto* manifest =
        dynamic_cast<engine::BundleManifest*>(manifestBundle->LoadAsset(engine::BundleManifest::kAssetName));
    ASSERT_NE(manifest, nullptr);
    // The manifest covers its own folder only: item.asset lies in zuvu_config and is not among the
    // three.
    EXPECT_EQ(manifest->GetAllAssetBundles().size(), 3u) << "two assets and the batch table";
    EXPECT_EQ(manifest->GetDirectDependencies("assets/vbundles/uipanels/home.prefab"),
              std::vector<std::string>{"assets/vbundles/2dtextures/bg.png"});
    // Kept by value, to be compared with the hashes of the two later packs.
    const engine::Hash128 hash = manifest->GetAssetBundleHash("assets/vbundles/uipanels/home.prefab");
    EXPECT_TRUE(hash.isValid());

    auto home = engine::Bundle::Open((android / "zuvu_ui/assets/vbundles/uipanels/home.prefab").string());
    ASSERT_TRUE(home);
    EXPECT_EQ(home->mainAssetName(), "home");
    EXPECT_EQ(home->kind(), engine::BundleKind::Template);

    // The same input gives the same hash; a changed file a new one.
    ASSERT_TRUE(PackRoots({"a", "b"}).ok);
    // Opens the manifest that the second pack has just written over the first.
    auto again = engine::Bundle::Open((android / "zuvu_ui" / "zuvu_ui").string());
    auto* same = dynamic_cast<engine::BundleManifest*>(again->LoadAsset(engine::BundleManifest::kAssetName));
    EXPECT_EQ(same->GetAssetBundleHash("assets/vbundles/uipanels/home.prefab"), hash);
    // Changes only the texture. The prefab depends on it but has to keep its hash, so a hash must
    // cover a bundle's own content and not that of its dependencies.
    Put("b", "zuvu_ui/assets/vbundles/2dtextures/bg.png", "other png bytes");
    ASSERT_TRUE(PackRoots({"a", "b"}).ok);
    auto changed = engine::Bundle::Open((android / "zuvu_ui" / "zuvu_ui").string());
    auto* next =
        dynamic_cast<engine::BundleManifest*>(changed->LoadAsset(engine::BundleManifest::kAssetName));
    EXPECT_EQ(next->GetAssetBundleHash("assets/vbundles/uipanels/home.prefab"), hash)
        << "only the texture changed";
    // same was loaded before the texture changed, so it still gives the old hash although its file
    // has since been written over.
    EXPECT_NE(next->GetAssetBundleHash("assets/vbundles/2dtextures/bg.png"),
              same->GetAssetBundleHash("assets/vbundles/2dtextures/bg.png"));
}

// Packs a package first, then a server copy with one file overlaid, and compares their manifests
// bundle by bundle.
TEST_F(PackerTest, EachFolderGetsABatchTableAndAServerCopyChangesOnlyTheOverlaidBundles) {
    Put("a", "zuvu_ui/assets/vbundles/uipanels/home.prefab", R"({"name":"home"})");
    Put("a", "zuvu_ui/assets/vbundles/2dtextures/bg.png", "png bytes");
    // Has the same relative path as the texture in root a, so as an overlay it takes that file's
    // place.
    Put("new", "zuvu_ui/assets/vbundles/2dtextures/bg.png", "newer png bytes");
    Put("cfg", "config.ini", "UPDATE_MODE = Auto\n");
    ASSERT_TRUE(PackRoots({"a"}).ok);
    const fs::path android = dir / "out" / "android";
    auto tableBundle = engine::Bundle::Open((android / "zuvu_ui" / zuvu_tools::kBatchTableBundle).string());
    ASSERT_TRUE(tableBundle);
    EXPECT_EQ(tableBundle->mainAssetName(), "assetbatchinfo");
    auto* table = dynamic_cast<engine::DataAsset*>(tableBundle->LoadAsset("assetbatchinfo"));
    ASSERT_NE(table, nullptr);
    // The list runs from 0 to 2, and 2 is also the number of names in the bundle list.
    EXPECT_EQ(table->json()["indexList"], engine::Json::array({0, 2}));
    // The texture comes before the prefab although the prefab was written first, so the order in
    // which files were created does not show.
    EXPECT_EQ(table->json()["bundleNameList"], engine::Json::array({"assets/vbundles/2dtextures/bg.png",
                                                                    "assets/vbundles/uipanels/home.prefab"}));
    // PackRoots sets no version, so 1 is the default of the options.
    EXPECT_EQ(table->json()["version"], 1);
    // Returns the bundle along with the manifest, so the bundle stays open while the raw pointer
    // is in use. If the file cannot be opened both are null, which the callers assert against.
    auto readManifest = [](const fs::path& file) {
        auto bundle = engine::Bundle::Open(file.string());
        auto* m =
            bundle
                ? dynamic_cast<engine::BundleManifest*>(bundle->LoadAsset(engine::BundleManifest::kAssetName))
                : nullptr;
        return std::make_pair(bundle, m);
    };
    auto [packageBundle, package] = readManifest(android / "zuvu_ui" / "zuvu_ui");
    ASSERT_NE(package, nullptr);
    EXPECT_TRUE(package->Contains(zuvu_tools::kBatchTableBundle)) << "its hash is its cache version";

    zuvu_tools::PackOptions server;
    server.roots = {(dir / "a").string()};
    // An overlay differs from a further root: the same path in two ordinary roots is an error,
    // while here the overlay's file wins.
    server.overlayRoots = {(dir / "new").string()};
    server.output = (dir / "server").string();
    server.configIni = (dir / "cfg" / "config.ini").string();
    // Higher than the package's version of 1, which changes the batch table's content and with it
    // the table's hash.
    server.version = 2;
    server.serverCopy = true;
    const auto result = zuvu_tools::Pack(server);
    ASSERT_TRUE(result.ok) << (result.errors.empty() ? "" : result.errors.front());
    // Still the prefab and the texture, as in the package.
    EXPECT_EQ(result.bundleCount, 2) << "an overlaid file replaces, it does not add";
    EXPECT_TRUE(fs::exists(dir / "server" / "android" / "config.ini")) << "served under android/";
    auto [serverBundle, copy] = readManifest(dir / "server" / "android" / "zuvu_ui" / "zuvu_ui");
    ASSERT_NE(copy, nullptr);
    // Three comparisons pin down what a server copy may change: the overlaid texture differs, the
    // untouched prefab keeps its hash, and the batch table differs through its version.
    EXPECT_NE(copy->GetAssetBundleHash("assets/vbundles/2dtextures/bg.png"),
              package->GetAssetBundleHash("assets/vbundles/2dtextures/bg.png"));
    EXPECT_EQ(copy->GetAssetBundleHash("assets/vbundles/uipanels/home.prefab"),
              package->GetAssetBundleHash("assets/vbundles/uipanels/home.prefab"));
    EXPECT_NE(copy->GetAssetBundleHash(zuvu_tools::kBatchTableBundle),
              package->GetAssetBundleHash(zuvu_tools::kBatchTableBundle))
        << "the table carries the higher version";

    // Content may not bring its own batch table.
    Put("b", std::string("zuvu_ui/") + zuvu_tools::kBatchTableBundle, "{}");
    EXPECT_TRUE(Refused(PackRoots({"b"}), "assetbatchinfo.asset", "written by the packer"));
}

// An atlas names its sheet without a folder or extension. The sheet lies beside it as a png, and
// its bytes travel inside the atlas bundle.
TEST_F(PackerTest, AnAtlasCarriesItsSheetAndOneWithoutItsSheetIsRefused) {
    const std::string atlases = "zuvu_ui/assets/vbundles/spriteatlas/";
    Put("a", atlases + "common.spriteatlas", R"({"texture":"common_sheet","sprites":[]})");
    Put("a", atlases + "common_sheet.png", "sheet bytes");
    ASSERT_TRUE(PackRoots({"a"}).ok);
    auto bundle = engine::Bundle::Open((dir / "out" / "android" / (atlases + "common.spriteatlas")).string());
    ASSERT_TRUE(bundle);
    auto* atlas = dynamic_cast<engine::SpriteAtlas*>(bundle->LoadAsset("common"));
    ASSERT_NE(atlas, nullptr);
    // Turns the bytes into a string for the comparison, so that a mismatch prints as readable
    // text.
    const std::string carried(atlas->textureBytes().begin(), atlas->textureBytes().end());
    EXPECT_EQ(carried, "sheet bytes");

    // Joins the sound atlas in the same root, so the refusal comes from this one atlas with no
    // sheet beside it.
    Put("a", atlases + "lost.spriteatlas", R"({"texture":"lost_sheet","sprites":[]})");
    const auto result = PackRoots({"a"});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(Refused(result, "lost.spriteatlas", "the atlas's sheet"));
}

// Puts one fault into each file and packs them in a single run. All eight reasons must come back,
// so the packer may not stop at the first error.
TEST_F(PackerTest, BadInputIsRefusedWithFileAndReasonAndNothingIsWritten) {
    const std::string panel = "zuvu_ui/assets/vbundles/uipanels/";
    Put("a", panel + "Big.prefab", R"({"name":"big"})");
    // The escaped pair in the literal is one backslash in the file name. This relies on a file
    // system that takes a backslash as an ordinary character.
    Put("a", panel + "back\\slash.prefab", R"({"name":"b"})");
    Put("a", panel + "climb.prefab", R"({"dependencies":["../../secret.asset"],"name":"c"})");
    Put("a", panel + "rooted.prefab", R"({"dependencies":["/etc/passwd"],"name":"r"})");
    Put("a", panel + "lonely.prefab", R"({"dependencies":["assets/vbundles/none.png"],"name":"l"})");
    // The unknown component sits on a child, so the error must give the path from the template's
    // root, g/x, and not just the file.
    Put("a", panel + "ghost.prefab",
        R"({"name":"g","children":[{"name":"x","components":[{"type":"Lurix.NoSuch"}]}]})");
    // Each copy is valid alone. The fault is that two roots supply the same relative path.
    Put("a", panel + "twice.prefab", R"({"name":"t"})");
    Put("b", panel + "twice.prefab", R"({"name":"t"})");
    Put("a", panel + "notes.txt", "hello");
    const auto result = PackRoots({"a", "b"});
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(Refused(result, "Big.prefab", "upper-case"));
    EXPECT_TRUE(Refused(result, "back\\slash.prefab", "'\\'"));
    EXPECT_TRUE(Refused(result, "climb.prefab", "'..'"));
    EXPECT_TRUE(Refused(result, "rooted.prefab", "starts with '/'"));
    EXPECT_TRUE(Refused(result, "lonely.prefab", "missing dependency \"assets/vbundles/none.png\""));
    EXPECT_TRUE(Refused(result, "ghost.prefab", "g/x: unknown component \"Lurix.NoSuch\""));
    EXPECT_TRUE(Refused(result, "twice.prefab", "also present in"));
    EXPECT_TRUE(Refused(result, "notes.txt", "unknown asset type"));
    // Even a single bad file keeps the whole output from appearing, so no half-written result can
    // be mistaken for a good one.
    EXPECT_FALSE(fs::exists(dir / "out" / "android"));
}

// Input that would hang, crash or leak the packer: dependency rings, a template nested past the
// builder's bound, a link out of the root and a link that loops.
TEST_F(PackerTest, RingsDeepTreesAndEscapingOrLoopingLinksAreRefused) {
    // The two links further down are placed in this folder. It must exist by then, and the first
    // Put creates it.
    const std::string panel = "zuvu_ui/assets/vbundles/uipanels/";
    Put("a", panel + "ping.prefab",
        R"({"dependencies":["assets/vbundles/uipanels/pong.prefab"],"name":"p"})");
    Put("a", panel + "pong.prefab",
        R"({"dependencies":["assets/vbundles/uipanels/ping.prefab"],"name":"p"})");
    Put("a", panel + "self.prefab",
        R"({"dependencies":["assets/vbundles/uipanels/self.prefab"],"name":"s"})");
    // Opens 100,000 objects around one leaf and closes exactly as many, so the JSON is well formed
    // and its depth is the only fault. The text is about 2.6 MB.
    std::string deep;
    for (int i = 0; i < 100'000; ++i) deep += R"({"name":"n","children":[)";
    deep += R"({"name":"leaf"})";
    for (int i = 0; i < 100'000; ++i) deep += "]}";
    Put("a", panel + "deep.prefab", deep);
    // Lies beside root a and not in it, and its folder is not passed to the pack.
    Put("outside", "secret.prefab", R"({"name":"secret"})");
    // The link has a valid name inside the root, but its target is outside. The packer has to
    // judge where a path really leads, not where it stands.
    fs::create_symlink(dir / "outside" / "secret.prefab", dir / "a" / panel / "leak.prefab");
    // A relative target is resolved from the link's own folder, so this link points at itself and
    // never reaches a file.
    fs::create_symlink("loop", dir / "a" / panel / "loop");
    // A valid file next to the bad ones, which must not lead to any output either.
    Put("a", panel + "fine.prefab", R"({"name":"f"})");

    const auto result = PackRoots({"a"});
    EXPECT_FALSE(result.ok);
    // The message shows the whole ring, beginning and ending with the same file, so a maintainer
    // can see which dependency to cut.
    EXPECT_TRUE(Refused(result, "ping.prefab",
                        "dependency cycle assets/vbundles/uipanels/ping.prefab -> "
                        "assets/vbundles/uipanels/pong.prefab -> "
                        "assets/vbundles/uipanels/ping.prefab"));
    EXPECT_TRUE(Refused(result, "self.prefab", "depends on itself"));
    EXPECT_TRUE(Refused(result, "deep.prefab", "nested deeper than"));
    EXPECT_TRUE(Refused(result, "leak.prefab", "leads outside"));
    EXPECT_TRUE(Refused(result, "loop", "cannot be read"));
    EXPECT_FALSE(fs::exists(dir / "out" / "android"));
}

}  // namespace

namespace {

// Needs none of PackerTest's helpers, since the test sets its options directly.
class PackerFolderTest : public testing_support::EngineWorldTest {};

TEST_F(PackerFolderTest, NamedFoldersGetAManifestWithoutContent) {
    const testing_support::TempFolder temp{"zuvu-packer-folders"};
    const fs::path dir = temp.path();
    // The root exists but is empty, so no folder can be derived from content.
    fs::create_directories(dir / "in");
    zuvu_tools::PackOptions options;
    options.roots = {(dir / "in").string()};
    options.output = (dir / "out").string();
    // Naming the folders is what makes the pack write their manifests here.
    options.folders = {"zuvu_common", "zuvu_ui"};
    const auto result = zuvu_tools::Pack(options);
    EXPECT_TRUE(result.ok);
    EXPECT_TRUE(fs::exists(dir / "out" / "android" / "zuvu_common" / "zuvu_common"));
    EXPECT_TRUE(fs::exists(dir / "out" / "android" / "zuvu_ui" / "zuvu_ui"));
    // Reuses the options with only the folder list replaced, so the refusal can come from nothing
    // but the name.
    options.folders = {"Bad Name"};
    EXPECT_FALSE(zuvu_tools::Pack(options).ok);
}

}  // namespace
