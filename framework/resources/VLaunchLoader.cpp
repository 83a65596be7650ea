// The launch loader's batches.
#include "framework/resources/VLaunchLoader.h"

#include "engine/assets/BundleManifest.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/data/VSheetDataPool.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VManifestPool.h"
#include "framework/resources/VShaderPool.h"
#include "framework/resources/VTransformPool.h"

namespace Lurix {

// Splits the boot load into four weighted batches and cleans up after them. The manifests come
// first because the shader and table steps read them to learn which bundles exist. Those steps
// request what they find from the pools, and the table step also records its paths. LoadComplete
// uses the folder list and the recorded paths to give back bundles that are no longer needed.
ENGINE_TYPE_DEFINE(VLaunchLoader, "Lurix.VLaunchLoader")

namespace {

std::vector<std::string> ProjectFolders() {
    VClientSetting* setting = VClientSetting::instance();
    return setting ? setting->bundleFolders() : std::vector<std::string>{};
}

}  // namespace

VLaunchLoader::VLaunchLoader() {
    // The weights 0.1, 0.3, 0.4 and 0.2 add up to 1; a new batch has to take its share from the
    // others.
    AddBatchLoader(std::make_shared<VBatchLoader>(
        0.1f, VBatchLoader::LoadAction::Bind(this, &VLaunchLoader::LoadAllManifest)));
    AddBatchLoader(std::make_shared<VBatchLoader>(
        0.3f, VBatchLoader::LoadAction::Bind(this, &VLaunchLoader::LoadAllShader)));
    AddBatchLoader(std::make_shared<VBatchLoader>(
        0.4f, VBatchLoader::LoadAction::Bind(this, &VLaunchLoader::LoadAllStaticData)));
    AddBatchLoader(std::make_shared<VBatchLoader>(
        0.2f, VBatchLoader::LoadAction::Bind(this, &VLaunchLoader::LoadOtherAssets)));
}

void VLaunchLoader::LoadAllManifest() {
    if (const auto manifests = V::Pool<VManifestPool>()) manifests->GetAllManifest();
}

void VLaunchLoader::LoadAllShader() {
    const auto manifests = V::Pool<VManifestPool>();
    const auto shaders = V::Pool<VShaderPool>();
    if (!manifests || !shaders) return;
    for (const auto& folder : ProjectFolders()) {
        const engine::BundleManifest* manifest = manifests->GetManifest(folder);
        // A folder without a manifest is passed over, so the other folders still load.
        if (manifest == nullptr) continue;
        for (const auto& name : manifest->GetAllAssetBundles()) {
            if (name.ends_with(VDefine::SHADER_SUFFIX)) shaders->GetAsset(folder + "/" + name, nullptr);
        }
    }
}

void VLaunchLoader::LoadAllStaticData() {
    const auto manifests = V::Pool<VManifestPool>();
    const auto tables = V::Pool<VSheetDataPool>();
    if (!manifests || !tables) return;
    for (const auto& folder : ProjectFolders()) {
        const engine::BundleManifest* manifest = manifests->GetManifest(folder);
        if (manifest == nullptr) continue;
        for (const auto& name : manifest->GetAllAssetBundles()) {
            if (!name.starts_with(VDefine::xlsx_asset_folder)) continue;
            const std::string path = folder + "/" + name;
            // LoadComplete releases one use for each path kept here, so a path is recorded
            // together with its request.
            _dataPathList.push_back(path);
            tables->GetAsset(path, nullptr);
        }
    }
}

void VLaunchLoader::LoadOtherAssets() {
    if (const auto transforms = V::Pool<VTransformPool>())
        transforms->PreInstances("", kPreInstanceCount, nullptr);
}

void VLaunchLoader::LoadComplete() {
    VMultBatchLoader::LoadComplete();
    const auto load = V::LoadModule();
    if (!load) return;
    for (const auto& folder : ProjectFolders()) {
        // A folder's own manifest bundle is named like the folder, as in "zuvu_ui/zuvu_ui".
        const std::string path = folder + "/" + folder;
        // The use is given up first, because GCUnUseBundle destroys only a bundle whose count is
        // 0. Passing true keeps the assets that the pools still hold.
        load->UnUseBundle(path, true);
        load->GCUnUseBundle(path);
    }
    while (!_dataPathList.empty()) {
        // A copy, since the entry is erased before the loop goes on to the next path.
        const std::string path = _dataPathList.front();
        load->UnUseBundle(path, true);
        load->GCUnUseBundle(path);
        _dataPathList.erase(_dataPathList.begin());
    }
}

}  // namespace Lurix
