// The manifest pool.
#include "framework/resources/VManifestPool.h"

#include "framework/resources/VClientSetting.h"

namespace Lurix {

// Requests one manifest bundle per configured folder and, as each one loads, files the manifest
// under its folder name together with the bundle names it lists. GetManifest gives null until that
// has happened.
ENGINE_TYPE_DEFINE(VManifestPool, "Lurix.VManifestPool")

void VManifestPool::GetAllManifest() {
    VClientSetting* setting = VClientSetting::instance();
    if (setting == nullptr) return;
    // The bundle bears the folder's own name, so a folder "ui" is requested as "ui/ui".
    for (const auto& folder : setting->bundleFolders()) GetAsset(folder + "/" + folder, nullptr, {});
}

engine::BundleManifest* VManifestPool::GetManifest(const std::string& folderName) const {
    const auto it = _folder2manifestDict.find(folderName);
    return it == _folder2manifestDict.end() ? nullptr : it->second.get();
}

void VManifestPool::OnAssetLoadBack(VBundle* bundle) {
    VNoneInstancePool::OnAssetLoadBack(bundle);
    if (bundle == nullptr) return;
    VClientSetting* setting = VClientSetting::instance();
    if (setting == nullptr) return;
    for (const auto& folder : setting->bundleFolders()) {
        if (folder != bundle->folderName()) continue;
        auto* manifest = bundle->GetAsset<engine::BundleManifest>();
        // Other bundles of the folder yield no manifest and are passed over; a manifest already
        // held for the folder is kept.
        if (manifest == nullptr || GetManifest(folder) != nullptr) continue;
        _folder2manifestDict[folder] = manifest;
        if (_manifest2allbundlenames.count(manifest) == 0)
            _manifest2allbundlenames[manifest] = manifest->GetAllAssetBundles();
    }
}

}  // namespace Lurix
