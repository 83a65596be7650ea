// Content bundles.
#include "framework/resources/VAssetBundle.h"

#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleNames.h"

namespace Lurix {

// Ties a bundle to its direct dependencies: it may load only when they have finished, and it holds
// one use of each for as long as it is used itself.
ENGINE_TYPE_DEFINE(VAssetBundle, "Lurix.VAssetBundle")

namespace {

engine::Hash128 VersionOf(engine::BundleManifest* manifest, const std::string& bundleName) {
    return manifest ? manifest->GetAssetBundleHash(bundleName) : engine::Hash128{};
}

}  // namespace

// bundleName is copied into the base, not moved, because the hash, size and asset name are read
// from it too.
VAssetBundle::VAssetBundle(engine::BundleManifest* manifest, std::vector<std::shared_ptr<VBundle>> depends,
                           std::string folderName, std::string bundleName, CallBack loadedBundleCallBack)
    : VBundle(folderName, bundleName, std::move(loadedBundleCallBack), VersionOf(manifest, bundleName),
              manifest ? manifest->GetAssetBundleSize(bundleName) : 0),
      _assetName(engine::BundleAssetName(bundleName)),
      _manifest(manifest),
      _dependList(std::move(depends)) {}

bool VAssetBundle::loadAble() const {
    for (const auto& dependency : _dependList) {
        if (dependency->bundleProgress() < 1.0f) return false;
    }
    return true;
}

void VAssetBundle::Depend() {
    // Read before the base call changes the count. Three uses of this bundle still add just one to
    // each dependency.
    const bool wasUnused = refCount() == 0;
    VBundle::Depend();
    if (wasUnused) {
        for (const auto& dependency : _dependList) dependency->Depend();
    }
}

void VAssetBundle::RemoveDepend(bool keepAssets) {
    // The counterpart of Depend: only the step from 1 to 0 gives the dependencies back.
    const bool wasLastUse = refCount() == 1;
    VBundle::RemoveDepend(keepAssets);
    if (wasLastUse) {
        for (const auto& dependency : _dependList) dependency->RemoveDepend(keepAssets);
    }
}

}  // namespace Lurix
