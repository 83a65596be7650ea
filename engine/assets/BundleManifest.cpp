// Folder manifests.
#include "engine/assets/BundleManifest.h"

#include "engine/assets/BundleNames.h"

namespace engine {

// Turns manifest JSON into a map keyed by bundle name and back, and answers lookups from that map.
// Read replaces whatever the map held, while Add inserts or overwrites a single entry without the
// name check that Read applies. The lookups give an empty or zero value for an unknown name, so a
// caller that must tell this from a listed bundle asks Contains.
ENGINE_TYPE_DEFINE(BundleManifest, "Engine.BundleManifest")

bool BundleManifest::Read(const Json& json, std::string* error) {
    auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    // Cleared before anything is checked, so entries of an earlier manifest never mix with new
    // ones, even when the read fails.
    bundles_.clear();
    if (!json.is_object() || !json.contains("bundles") || !json["bundles"].is_object()) {
        return fail("a manifest needs a \"bundles\" object");
    }
    for (const auto& [name, value] : json["bundles"].items()) {
        // Names are later joined to a folder path, as CheckInstalledBundles does, so one bad name
        // refuses the manifest.
        if (const std::string why = CheckBundleName(name); !why.empty()) return fail(name + ": " + why);
        Entry entry;
        // A value that is no object yields no hash and returns just below, so the size and
        // dependency lookups after it can count on an object.
        const auto hash = value.is_object() && value.contains("hash") && value["hash"].is_string()
                              ? Hash128::Parse(value["hash"].get<std::string>())
                              : std::nullopt;
        if (!hash) return fail(name + ": no valid hash");
        entry.hash = *hash;
        // The size is optional: a negative, fractional or text value is passed over and
        // contentBytes stays 0, meaning unknown.
        if (value.contains("size") && value["size"].is_number_unsigned()) {
            entry.contentBytes = value["size"].get<uint64_t>();
        }
        if (value.contains("dependencies") && value["dependencies"].is_array()) {
            for (const auto& dependency : value["dependencies"]) {
                if (dependency.is_string()) entry.dependencies.push_back(dependency.get<std::string>());
            }
        }
        bundles_[name] = std::move(entry);
    }
    return true;
}

Json BundleManifest::ToJson() const {
    Json bundles = Json::object();
    for (const auto& [name, entry] : bundles_) {
        Json value{{"hash", entry.hash.ToString()}};
        // An unknown size is left out rather than written as 0; Read turns the missing key back
        // into 0.
        if (entry.contentBytes != 0) value["size"] = entry.contentBytes;
        value["dependencies"] = entry.dependencies;
        bundles[name] = std::move(value);
    }
    return Json{{"bundles", std::move(bundles)}};
}

void BundleManifest::Add(const std::string& bundleName, Hash128 hash, std::vector<std::string> dependencies,
                         uint64_t contentBytes) {
    bundles_[bundleName] = Entry{hash, std::move(dependencies), contentBytes};
}

std::vector<std::string> BundleManifest::GetAllAssetBundles() const {
    std::vector<std::string> names;
    for (const auto& [name, entry] : bundles_) names.push_back(name);
    return names;
}

bool BundleManifest::Contains(std::string_view bundleName) const {
    return bundles_.find(bundleName) != bundles_.end();
}

std::vector<std::string> BundleManifest::GetDirectDependencies(std::string_view bundleName) const {
    const auto it = bundles_.find(bundleName);
    return it == bundles_.end() ? std::vector<std::string>{} : it->second.dependencies;
}

Hash128 BundleManifest::GetAssetBundleHash(std::string_view bundleName) const {
    const auto it = bundles_.find(bundleName);
    return it == bundles_.end() ? Hash128{} : it->second.hash;
}

uint64_t BundleManifest::GetAssetBundleSize(std::string_view bundleName) const {
    const auto it = bundles_.find(bundleName);
    return it == bundles_.end() ? 0 : it->second.contentBytes;
}

}  // namespace engine
