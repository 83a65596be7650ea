// A project folder's manifest: every bundle name of the folder, the direct dependencies of each
// each bundle's 128-bit version hash and the bytes its content holds. Stored in the folder's
// manifest bundle as JSON {"bundles": {"<name>": {"hash": "<32 hex>", "size": <bytes>,
// "dependencies": ["<name>", ...]}}} ("size" may be missing in older manifests).
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/assets/Hash128.h"
#include "engine/core/Fields.h"

namespace engine {

class BundleManifest : public Asset {
    ENGINE_TYPE(BundleManifest, Asset)
    // The fixed name under which the manifest is stored in its bundle.
    static constexpr const char* kAssetName = "BundleManifest";

    BundleManifest() = default;

    // False (with the reason) for JSON that is no manifest or lists a bad name.
    bool Read(const Json& json, std::string* error = nullptr);
    Json ToJson() const;
    void Add(const std::string& bundleName, Hash128 hash, std::vector<std::string> dependencies,
             uint64_t contentBytes = 0);

    // Sorted by name.
    std::vector<std::string> GetAllAssetBundles() const;
    bool Contains(std::string_view bundleName) const;
    // In the order listed; empty for a name the manifest does not have.
    std::vector<std::string> GetDirectDependencies(std::string_view bundleName) const;
    // A zero hash for a name the manifest does not have.
    Hash128 GetAssetBundleHash(std::string_view bundleName) const;
    // The bytes of the bundle's content (its entries unpacked); 0 when unknown.
    uint64_t GetAssetBundleSize(std::string_view bundleName) const;

  private:
    struct Entry {
        Hash128 hash;
        std::vector<std::string> dependencies;
        uint64_t contentBytes = 0;
    };
    std::map<std::string, Entry, std::less<>> bundles_;
};

}  // namespace engine
