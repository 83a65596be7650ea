// Installed package checks.
#include "engine/assets/PackageCheck.h"

#include <filesystem>
#include <string_view>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleManifest.h"
#include "engine/core/Fields.h"
#include "engine/net/Md5.h"

namespace engine {

// Verifies installed bundles by unpacking each one a manifest lists and comparing its content hash
// with the listed one. CheckInstalledBundles goes through the direct subfolders of the root and
// returns at the first problem with its text, or an empty string when there is none. The hash
// covers entry names and unpacked bytes, so it does not depend on how the zip was compressed.
Hash128 BundleContentHash(const ZipArchive::Entries& entries) {
    std::string all;
    for (const auto& [name, bytes] : entries) {
        all += name;
        // Marks where the name ends; without it entry "ab" holding "c" and entry "a" holding "bc"
        // would hash alike.
        all.push_back('\0');
        all.append(bytes.begin(), bytes.end());
    }
    // The dereference relies on Md5Hex giving 32 hex digits.
    return *Hash128::Parse(Md5Hex(all));
}

uint64_t BundleContentBytes(const ZipArchive::Entries& entries) {
    uint64_t bytes = 0;
    for (const auto& [name, content] : entries) bytes += content.size();
    return bytes;
}

std::string CheckInstalledBundles(const std::string& root) {
    namespace fs = std::filesystem;
    std::error_code ec;
    fs::directory_iterator folders(root, ec);
    if (ec) return root + ": " + ec.message();
    for (const fs::directory_entry& folder : folders) {
        if (!folder.is_directory(ec)) continue;
        const std::string name = folder.path().filename().string();
        // The manifest bundle is named like its folder, as in "ui/ui"; a folder without such a
        // file is skipped.
        const std::string manifestPath = (folder.path() / name).string();
        if (!fs::is_regular_file(manifestPath, ec)) continue;
        std::string why;
        const auto manifestEntries = ZipArchive::ReadAll(manifestPath, &why);
        if (!manifestEntries) return why;
        const auto asset = manifestEntries->find(Bundle::kAssetEntry);
        if (asset == manifestEntries->end()) return manifestPath + ": no manifest in it";
        const std::string_view text(reinterpret_cast<const char*>(asset->second.data()),
                                    asset->second.size());
        // With exceptions turned off, bad JSON comes back as a discarded value, which is tested
        // before Read sees it.
        const Json json = Json::parse(text, nullptr, false);
        BundleManifest manifest;
        if (json.is_discarded() || !manifest.Read(json, &why)) {
            return manifestPath + ": the manifest does not read" + (why.empty() ? "" : ": " + why);
        }
        for (const std::string& bundleName : manifest.GetAllAssetBundles()) {
            const std::string path = (folder.path() / bundleName).string();
            if (!fs::is_regular_file(path, ec)) return path + ": missing";
            // The listed size bounds the unpacking, before any hash is computed.
            const auto entries = ZipArchive::ReadAll(
                path, &why, ZipLimits::ForContent(manifest.GetAssetBundleSize(bundleName)));
            if (!entries) return why;
            if (BundleContentHash(*entries) != manifest.GetAssetBundleHash(bundleName)) {
                return path + ": its content is not the version the manifest lists";
            }
        }
    }
    return {};
}

}  // namespace engine
