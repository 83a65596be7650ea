// The manifest pool: each project folder's manifest, counted as used once so that ordinary
// collections keep it, and the bundle names each manifest lists.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/BundleManifest.h"
#include "framework/resources/VNoneInstancePool.h"

namespace Lurix {

class VManifestPool : public VNoneInstancePool {
    ENGINE_TYPE(VManifestPool, VNoneInstancePool)
    VManifestPool() : VNoneInstancePool("Manifest") {}

    // Requests every configured folder's manifest bundle, one use each.
    void GetAllManifest();
    // The folder's manifest once loaded, else null.
    engine::BundleManifest* GetManifest(const std::string& folderName) const;
    const std::map<std::string, engine::Handle<engine::BundleManifest>>& folder2manifestDict() const {
        return _folder2manifestDict;
    }
    const std::map<const engine::BundleManifest*, std::vector<std::string>>& manifest2allbundlenames() const {
        return _manifest2allbundlenames;
    }

  protected:
    void OnAssetLoadBack(VBundle* bundle) override;

  private:
    std::map<std::string, engine::Handle<engine::BundleManifest>> _folder2manifestDict;
    std::map<const engine::BundleManifest*, std::vector<std::string>> _manifest2allbundlenames;
};

}  // namespace Lurix
