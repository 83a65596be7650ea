// The key-value store's keys: stored files join on these exact texts, so each member must keep
// its own.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "framework/data/EPlayerPrefs.h"

namespace Lurix {
namespace {

// Holds the enum's numbering and its key texts together in one ordered list. Each entry's position
// must equal the member's numeric value, and ToString must return the listed text, so inserting,
// reordering or renaming a member breaks the test.
TEST(EPlayerPrefsTest, EachMemberIsStoredUnderItsOwnName) {
    const std::vector<std::pair<EPlayerPrefs, std::string>> keys = {
        {EPlayerPrefs::Global_volume, "Global_volume"},
        {EPlayerPrefs::Music_volume, "Music_volume"},
        {EPlayerPrefs::Effect_volume, "Effect_volume"},
        {EPlayerPrefs::Pre_manifest_version_code, "Pre_manifest_version_code"},
        {EPlayerPrefs::Valid_full_manifest_version_code, "Valid_full_manifest_version_code"},
        {EPlayerPrefs::Valid_asset_batch_index, "Valid_asset_batch_index"},
        {EPlayerPrefs::Valid_asset_batch_from_server, "Valid_asset_batch_from_server"},
        {EPlayerPrefs::Pre_language, "Pre_language"},
        {EPlayerPrefs::Archive_bind_platform, "Archive_bind_platform"},
        {EPlayerPrefs::Archive_bind_id, "Archive_bind_id"},
        {EPlayerPrefs::CurrentVersionCompleteLaunchTime, "CurrentVersionCompleteLaunchTime"},
        {EPlayerPrefs::Hviynrc_Gizq_w0v83w4gef0p82x1491vvq7812ju5,
         "Hviynrc_Gizq_w0v83w4gef0p82x1491vvq7812ju5"},
    };
    // The second entry, for instance, must have value 1 and the text "Music_volume".
    for (size_t i = 0; i < keys.size(); ++i) {
        EXPECT_EQ(static_cast<size_t>(keys[i].first), i) << keys[i].second;
        EXPECT_EQ(ToString(keys[i].first), keys[i].second);
    }
    // The first value past the list must have no name, so a named member added at the end also has
    // to be listed above.
    EXPECT_EQ(ToString(static_cast<EPlayerPrefs>(keys.size())), std::string());
}

}  // namespace
}  // namespace Lurix
