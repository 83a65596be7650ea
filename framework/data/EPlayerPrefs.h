// The key-value store's keys. Each is stored under its member's name, which stored files join
// on: the names never change, misspellings included.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace Lurix {

enum class EPlayerPrefs : int32_t {
    Global_volume,
    Music_volume,
    Effect_volume,
    Pre_manifest_version_code,
    Valid_full_manifest_version_code,
    Valid_asset_batch_index,
    Valid_asset_batch_from_server,
    Pre_language,
    Archive_bind_platform,
    Archive_bind_id,
    // Stored behind the application's version text.
    CurrentVersionCompleteLaunchTime,
    // The whole archive JSON.
    Hviynrc_Gizq_w0v83w4gef0p82x1491vvq7812ju5,
};

// The member's name: the key it is stored under.
constexpr const char* ToString(EPlayerPrefs key) {
    constexpr std::array<const char*, 12> names = {
        "Global_volume",
        "Music_volume",
        "Effect_volume",
        "Pre_manifest_version_code",
        "Valid_full_manifest_version_code",
        "Valid_asset_batch_index",
        "Valid_asset_batch_from_server",
        "Pre_language",
        "Archive_bind_platform",
        "Archive_bind_id",
        "CurrentVersionCompleteLaunchTime",
        "Hviynrc_Gizq_w0v83w4gef0p82x1491vvq7812ju5",
    };
    const auto index = static_cast<size_t>(key);
    return index < names.size() ? names[index] : "";
}

}  // namespace Lurix
