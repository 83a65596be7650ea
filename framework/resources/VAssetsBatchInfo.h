// The batch table of one project folder: its bundle names in batch order and the batch
// boundaries (batch i covers the first indexList[i + 1] names). Read from the data asset of the
// folder's bundle "assets/vbundles/assetbatchinfo.asset"; the packer writes the same JSON.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Fields.h"

namespace engine {
class Object;
}

namespace Lurix {

class VAssetsBatchInfo {
  public:
    // The table's bundle name as the packer files it, and its main asset's name.
    static constexpr const char* kBundleName = "Assets/VBundles/AssetBatchInfo.asset";
    static std::string BundleName();
    static std::string AssetName();

    // Reads {"indexList": [...], "bundleNameList": [...]}; names that could not stand in a bundle
    // address are dropped (and reported in refused), as are boundaries that are no numbers.
    static VAssetsBatchInfo FromJson(const engine::Json& json, std::vector<std::string>* refused = nullptr);
    engine::Json ToJson() const;

    // How many names batch index covers: all of them for a negative index or one past the last batch.
    size_t CountFor(int32_t index) const;

    std::vector<int32_t> indexList;
    std::vector<std::string> bundleNameList;
};

}  // namespace Lurix
