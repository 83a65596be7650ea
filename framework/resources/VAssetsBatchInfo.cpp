// Batch tables.
#include "framework/resources/VAssetsBatchInfo.h"

#include <algorithm>

#include "engine/assets/BundleNames.h"

namespace Lurix {

// Reads and writes a folder's batch table and answers how many of its names a batch needs. The
// bundle name is lower-cased here, and the asset name is derived from that form, so both agree.
std::string VAssetsBatchInfo::BundleName() {
    std::string name = kBundleName;
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    return name;
}

std::string VAssetsBatchInfo::AssetName() {
    return engine::BundleAssetName(BundleName());
}

VAssetsBatchInfo VAssetsBatchInfo::FromJson(const engine::Json& json, std::vector<std::string>* refused) {
    VAssetsBatchInfo info;
    // JSON that is no object gives an empty table, not an error.
    if (!json.is_object()) return info;
    if (const auto it = json.find("indexList"); it != json.end() && it->is_array()) {
        for (const auto& v : *it) {
            if (v.is_number_integer()) info.indexList.push_back(v.get<int32_t>());
        }
    }
    if (const auto it = json.find("bundleNameList"); it != json.end() && it->is_array()) {
        for (const auto& v : *it) {
            // An entry that is no string is turned into its JSON text only so that it can be
            // reported.
            const std::string name = v.is_string() ? v.get<std::string>() : v.dump();
            // Downloaded names become addresses and cache keys: only sound bundle names pass.
            if (v.is_string() && engine::CheckBundleName(name).empty()) {
                info.bundleNameList.push_back(name);
            } else if (refused) {
                refused->push_back(name);
            }
        }
    }
    return info;
}

engine::Json VAssetsBatchInfo::ToJson() const {
    engine::Json json = engine::Json::object();
    json["indexList"] = indexList;
    json["bundleNameList"] = bundleNameList;
    return json;
}

size_t VAssetsBatchInfo::CountFor(int32_t index) const {
    const size_t all = bundleNameList.size();
    // The empty test must come first, since size() - 1 would wrap. With indexList 0, 10, 25 and 30
    // names, index 0 gives 10, index 1 gives 25, and index 2 or -1 gives 30.
    if (index < 0 || indexList.empty() || static_cast<size_t>(index) >= indexList.size() - 1) return all;
    const int32_t bound = indexList[static_cast<size_t>(index) + 1];
    // A boundary beyond the list is cut to its length.
    return bound < 0 ? 0 : std::min(all, static_cast<size_t>(bound));
}

}  // namespace Lurix
