// Bundle name rules shared by the packer and the bundle layer.
#include <gtest/gtest.h>

#include "engine/assets/BundleNames.h"

namespace {

// Checks the naming rules for bundles and the two helpers that split an asset name and an
// extension out of a bundle name. CheckBundleName answers with a reason, and an empty reason means
// the name is accepted.
TEST(BundleNamesTest, RefusesNamesThatCouldLeaveTheirFolder) {
    struct Case {
        const char* name;
        const char* reasonPart;
    };
    const Case refused[] = {
        {"", "empty"},
        {"assets/vbundles/../secret.asset", ".."},
        {"..", ".."},
        {"/etc/passwd", "starts with '/'"},
        {"assets\\vbundles\\a.prefab", "\\"},
        {"assets/vbundles/UIPanels/a.prefab", "upper-case"},
        {"assets//a.prefab", "empty or '.'"},
        {"assets/./a.prefab", "empty or '.'"},
        {"assets/a/", "ends with '/'"},
    };
    // Matching only part of the reason leaves its wording free, while still showing that the name
    // was refused for the intended rule and not for another one.
    for (const auto& c : refused) {
        const std::string reason = engine::CheckBundleName(c.name);
        EXPECT_NE(reason.find(c.reasonPart), std::string::npos) << c.name << " gave \"" << reason << "\"";
    }
    EXPECT_EQ(engine::CheckBundleName("assets/vbundles/uipanels/home.prefab"), "");
    // Two dots are refused only as a whole path segment, so they may stand inside a file name.
    EXPECT_EQ(engine::CheckBundleName("assets/vbundles/a..b.prefab"), "");
}

TEST(BundleNamesTest, AssetNameIsTheFileNameWithoutExtension) {
    EXPECT_EQ(engine::BundleAssetName("assets/vbundles/xlsxassets/item.asset"), "item");
    EXPECT_EQ(engine::BundleAssetName("zuvu_ui"), "zuvu_ui");
    EXPECT_EQ(engine::BundleExtension("assets/vbundles/shaders/all.shadervariants"), ".shadervariants");
    // The dot in the folder name must not count as the start of an extension.
    EXPECT_EQ(engine::BundleExtension("assets/v.bundles/noext"), "");
}

}  // namespace
