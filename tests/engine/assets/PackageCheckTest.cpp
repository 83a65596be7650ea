// The installed package's check: a whole package passes; a missing, altered or truncated bundle
// and an unreadable manifest are each named.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>

#include "engine/assets/Assets.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

// Builds a small installed package, damages it in one way at a time and checks that the fault
// found names the file concerned. SetUp writes two data bundles and a manifest that lists the
// content hash and size of each. The single test first accepts the whole package, then rebuilds it
// before every case, since each damage is left on disk.
std::vector<uint8_t> Bytes(const std::string& text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

class PackageCheckTest : public testing::Test {
  protected:
    // The test also calls this directly to repair the package, so it has to write every file anew
    // and may not rely on an empty folder.
    void SetUp() override {
        engine::BundleManifest manifest;
        for (const char* name : {"a.asset", "b.asset"}) {
            const std::string bundleName = std::string("assets/vbundles/data/") + name;
            const auto entries =
                engine::Bundle::MakeEntries(bundleName, "x", engine::BundleKind::Data, Bytes(R"({"v":1})"));
            ASSERT_TRUE(engine::ZipArchive::WriteAll((folder / bundleName).string(), entries));
            // Hash and size are taken from the very entries written to disk, so an undamaged
            // bundle matches its manifest line exactly.
            manifest.Add(bundleName, engine::BundleContentHash(entries), {},
                         engine::BundleContentBytes(entries));
        }
        // The manifest is itself a bundle, stored as proj/proj: it has the folder's own name and
        // no extension.
        const std::string json = manifest.ToJson().dump();
        ASSERT_TRUE(engine::ZipArchive::WriteAll(
            (folder / "proj").string(),
            engine::Bundle::MakeEntries("proj", engine::BundleManifest::kAssetName,
                                        engine::BundleKind::Manifest, Bytes(json))));
    }
    testing_support::TempFolder temp{"zuvu-packagecheck"};
    // root, folder and a each build on the member above, so their order matters.
    fs::path root = temp.path();
    fs::path folder = root / "proj";
    fs::path a = folder / "assets/vbundles/data/a.asset";
};

TEST_F(PackageCheckTest, AWholePackagePassesAndEachFaultNamesItsFile) {
    // The check gets the parent folder, not proj itself, and an empty text means no fault.
    EXPECT_EQ(engine::CheckInstalledBundles(root.string()), "");
    struct Case {
        const char* what;
        std::function<void()> damage;
        std::string named;
    };
    const fs::path manifestPath = folder / "proj";
    // The damage is held in lambdas so that it happens inside the loop, after the package has been
    // rebuilt, and not while this table is being set up.
    const std::vector<Case> cases = {
        {"missing", [&] { fs::remove(a); }, a.string() + ": missing"},
        {"other content",
         [&] {
             // The new payload has the same 7 bytes in length as the old one, so a size comparison
             // would pass and only the hash gives it away.
             engine::ZipArchive::WriteAll(
                 a.string(), engine::Bundle::MakeEntries("assets/vbundles/data/a.asset", "x",
                                                         engine::BundleKind::Data, Bytes(R"({"v":2})")));
         },
         a.string() + ": its content is not the version the manifest lists"},
        {"more than the manifest's size",
         [&] {
             // This payload has 16 bytes instead of 7. The asset uses up 9 bytes more of the total
             // the manifest allows, so the entry that crosses the limit is bundle.json, although
             // that one did not grow.
             engine::ZipArchive::WriteAll(
                 a.string(),
                 engine::Bundle::MakeEntries("assets/vbundles/data/a.asset", "x", engine::BundleKind::Data,
                                             Bytes(R"({"v":1, "pad":1})")));
         },
         "bundle.json takes the archive past what it may hold in all"},
        {"truncated", [&] { fs::resize_file(a, fs::file_size(a) / 2); }, a.string() + ": "},
        {"manifest no zip", [&] { std::ofstream(manifestPath, std::ios::trunc) << "not a zip"; },
         manifestPath.string() + ": "},
    };
    for (const Case& c : cases) {
        SetUp();
        c.damage();
        const std::string fault = engine::CheckInstalledBundles(root.string());
        // Whatever the reason, the text must open with the full path of the file at fault.
        EXPECT_TRUE(fault.starts_with(a.string()) || fault.starts_with(manifestPath.string())) << fault;
        EXPECT_NE(fault.find(c.named), std::string::npos) << c.what << ": " << fault;
    }
}

}  // namespace
