// The bundle module.
#include "framework/resources/VLoadModule.h"

#include <algorithm>
#include <cmath>

#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleNames.h"
#include "engine/storage/KeyValueStore.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"
#include "framework/data/EPlayerPrefs.h"
#include "framework/resources/VAssetBundle.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VManifestBundle.h"
#include "framework/resources/VManifestPool.h"
#include "framework/resources/VMultBatchLoader.h"
#include "framework/resources/VSceneLoadModule.h"

namespace Lurix {

// Keeps the registry of bundles by folder and name, so that each bundle exists once and is shared
// through its reference count. GetBundle creates or finds a bundle, together with its
// dependencies, and asks for its asset; UnUseBundle gives a use back, and the GCUnUseBundle calls
// destroy what has no use left and has finished loading. Bundles still in progress also stand in a
// loading list, from which DoUpdate works out the overall progress and raises the enter, progress
// and exit events.
ENGINE_TYPE_DEFINE(VLoadModule, "Lurix.VLoadModule")

namespace {

// The valid version wins over the earlier one, and with neither stored the version is 0. It fills
// only the first word of the hash.
engine::Hash128 ManifestVersion() {
    int32_t v = 0;
    if (engine::KeyValueStore::HasKey(ToString(EPlayerPrefs::Valid_full_manifest_version_code))) {
        v = engine::KeyValueStore::GetInt(ToString(EPlayerPrefs::Valid_full_manifest_version_code));
    } else if (engine::KeyValueStore::HasKey(ToString(EPlayerPrefs::Pre_manifest_version_code))) {
        v = engine::KeyValueStore::GetInt(ToString(EPlayerPrefs::Pre_manifest_version_code));
    }
    return engine::Hash128(static_cast<uint32_t>(v), 0, 0, 0);
}

bool ShaderBundle(const std::string& name) {
    return name.ends_with(VDefine::SHADER_SUFFIX) || name.ends_with(VDefine::SHADER_VARTIANS_SUFFIX);
}

// A batch measures the bundles its load action requests: each new or still unloaded bundle is
// offered to the batch the current loader runs.
void OfferToLoader(const std::shared_ptr<VBundle>& bundle) {
    const auto scenes = V::SceneLoaderModule();
    if (!scenes) return;
    if (const auto& loader = scenes->currentLoader()) loader->AddBundle(bundle);
}

}  // namespace

std::shared_ptr<VManifestPool> VLoadModule::manifestPool() {
    // The pool is kept between calls but fetched anew once it has been destroyed.
    if (!_manifestPool || _manifestPool->isDestroyed()) _manifestPool = V::Pool<VManifestPool>();
    return _manifestPool;
}

// False only when the manifest of the path's folder is there and lacks the name. Whatever cannot
// be checked, such as a path in no folder or a manifest not yet loaded, counts as listed.
bool VLoadModule::IsListed(const std::string& configPath) {
    const VClientSetting* setting = VClientSetting::instance();
    const auto pool = V::Pool<VManifestPool>();
    if (!setting || !pool) return true;
    for (const auto& folder : setting->bundleFolders()) {
        if (configPath.size() <= folder.size() || configPath.compare(0, folder.size(), folder) != 0 ||
            configPath[folder.size()] != '/')
            continue;
        const engine::BundleManifest* manifest = pool->GetManifest(folder);
        return manifest == nullptr ||
               manifest->Contains(std::string_view(configPath).substr(folder.size() + 1));
    }
    return true;
}

// Looks up without creating anything. The key is built as in GetBundle, so a path in no project
// folder is found under the empty folder and its full path.
std::shared_ptr<VBundle> VLoadModule::FindBundle(const std::string& configPath) {
    const std::string folder = VClientSetting::GetManifestFolderName(configPath);
    const std::string name =
        folder.empty() ? configPath : VClientSetting::GetBundleNameByShortPath(configPath);
    const auto f = _folderName2BundleName2BundleDict.find(folder);
    if (f == _folderName2BundleName2BundleDict.end()) return nullptr;
    const auto b = f->second.find(name);
    return b == f->second.end() ? nullptr : b->second;
}

std::shared_ptr<VBundle> VLoadModule::CreateBundle(const std::string& manifestFolderName,
                                                   const std::string& folderName,
                                                   const std::string& bundleName,
                                                   VBundle::CallBack loadBundlCallBack) {
    auto& inFolder = _folderName2BundleName2BundleDict[manifestFolderName];
    if (const auto it = inFolder.find(bundleName); it != inFolder.end()) {
        // A bundle already registered gains a use instead of a second copy. If A needs B and C and
        // both need D, D is created for B and only counted again for C.
        it->second->Depend();
        if (loadBundlCallBack) it->second->LoadBundle(std::move(loadBundlCallBack));
        return it->second;
    }
    std::shared_ptr<VBundle> bundle;
    const auto pool = manifestPool();
    engine::BundleManifest* manifest = pool ? pool->GetManifest(manifestFolderName) : nullptr;
    // Names from tables and servers are checked before they reach an address or the disk.
    const bool isFolderManifest = bundleName == manifestFolderName;
    // The first reason found is kept, and later checks run only while there is none. A refused
    // name still gets a bundle object, so callers receive one that carries the reason instead of
    // null.
    std::string refused = engine::CheckBundleName(bundleName);
    if (refused.empty()) {
        VClientSetting* setting = VClientSetting::instance();
        const auto& folders = setting ? setting->bundleFolders() : std::vector<std::string>{};
        if (std::find(folders.begin(), folders.end(), manifestFolderName) == folders.end())
            refused = "no project folder";
    }
    // The folder's own manifest bundle is exempt from this check, and without a loaded manifest
    // there is nothing to check against.
    if (refused.empty() && !isFolderManifest && manifest != nullptr && !manifest->Contains(bundleName)) {
        refused = "not listed in the manifest of " + manifestFolderName;
    }
    if (manifest != nullptr && !isFolderManifest) {
        std::vector<std::shared_ptr<VBundle>> depends;
        const auto dependencies = manifest->GetDirectDependencies(bundleName);
        if (refused.empty()) refused = DependencyFault(bundleName, dependencies);
        if (refused.empty()) {
            // The name is on the chain only while its dependencies are created, which lets
            // DependencyFault see every ancestor. The registry cannot show a cycle, because a
            // bundle is entered there only after its dependencies.
            _creatingChain.push_back(bundleName);
            for (const auto& dependency : dependencies) {
                depends.push_back(CreateBundle(manifestFolderName, folderName, dependency, nullptr));
            }
            _creatingChain.pop_back();
        }
        bundle = std::make_shared<VAssetBundle>(manifest, std::move(depends), folderName, bundleName,
                                                std::move(loadBundlCallBack));
    } else {
        bundle = std::make_shared<VManifestBundle>(folderName, bundleName, std::move(loadBundlCallBack),
                                                   ManifestVersion());
    }
    // Set before the bundle is registered and offered to a loader, so neither sees it without its
    // refusal.
    if (!refused.empty()) bundle->Refuse(refused);
    // From here on the name is answered from the registry, so the checks above are not repeated
    // while the entry stands.
    _folderName2BundleName2BundleDict[manifestFolderName][bundleName] = bundle;
    AddToDirveList(bundle);
    _loadingBundleList.push_back(bundle);
    OfferToLoader(bundle);
    return bundle;
}

std::string VLoadModule::DependencyFault(const std::string& bundleName,
                                         const std::vector<std::string>& dependencies) {
    // The chain holds the ancestors without bundleName itself. The limit bounds the recursion in
    // CreateBundle even when there is no cycle.
    if (_creatingChain.size() >= kMaxDependencyDepth) {
        return "dependencies nested deeper than " + std::to_string(kMaxDependencyDepth);
    }
    for (const auto& dependency : dependencies) {
        if (dependency == bundleName) return "depends on itself";
        const auto at = std::find(_creatingChain.begin(), _creatingChain.end(), dependency);
        if (at == _creatingChain.end()) continue;
        std::string cycle;
        // With the chain a, b and a bundle c that depends on a, the text reads "a -> b -> c -> a";
        // ancestors before the repeated name are left out.
        for (auto it = at; it != _creatingChain.end(); ++it) cycle += *it + " -> ";
        return "dependency cycle " + cycle + bundleName + " -> " + dependency;
    }
    return {};
}

// Each call for a registered bundle adds a use, to be given back with UnUseBundle. Without a
// callback it returns null before anything is created or counted.
std::shared_ptr<VBundle> VLoadModule::GetBundle(const std::string& configPath,
                                                VBundle::CallBack loadedAssetCallBack) {
    if (!loadedAssetCallBack) return nullptr;
    const std::string folder = VClientSetting::GetManifestFolderName(configPath);
    // A path in no project folder is a missing bundle, filed under its own path.
    const std::string name =
        folder.empty() ? configPath : VClientSetting::GetBundleNameByShortPath(configPath);
    auto bundle = CreateBundle(folder, folder, name, nullptr);
    bundle->AsyncLoadAsset(std::move(loadedAssetCallBack));
    // A bundle whose asset or scene is already there needs no place in the loading list.
    if (bundle->GetAsset() != nullptr || bundle->GetScene() != nullptr) return bundle;
    OfferToLoader(bundle);
    // CreateBundle has listed a new bundle already; a second entry would count it twice in the
    // average.
    if (std::find(_loadingBundleList.begin(), _loadingBundleList.end(), bundle) == _loadingBundleList.end()) {
        _loadingBundleList.push_back(bundle);
    }
    return bundle;
}

void VLoadModule::UnUseBundle(const std::string& configPath, bool keepAssets) {
    const auto bundle = FindBundle(configPath);
    // The check keeps surplus calls from taking the count below 0.
    if (bundle && bundle->refCount() > 0) bundle->RemoveDepend(keepAssets);
}

void VLoadModule::GCUnUseBundle(const std::string& configPath) {
    const auto bundle = FindBundle(configPath);
    if (bundle && bundle->refCount() == 0 && bundle->progress() == 1.0f) {
        DestroyBundle(bundle->folderName(), bundle->bundleName(), bundle);
    }
}

void VLoadModule::GCUnUseBundle() {
    // Destroying a bundle erases registry entries, its dependencies' among them, which would break
    // iterators over the maps. So the names are copied first and each is looked up again; one that
    // went as a dependency is skipped.
    std::vector<std::string> folders;
    for (const auto& [folder, bundles] : _folderName2BundleName2BundleDict) folders.push_back(folder);
    for (const auto& folder : folders) {
        const auto f = _folderName2BundleName2BundleDict.find(folder);
        if (f == _folderName2BundleName2BundleDict.end()) continue;
        std::vector<std::string> names;
        for (const auto& [name, bundle] : f->second) names.push_back(name);
        for (const auto& name : names) {
            const auto inner = _folderName2BundleName2BundleDict.find(folder);
            if (inner == _folderName2BundleName2BundleDict.end()) break;
            const auto b = inner->second.find(name);
            if (b == inner->second.end()) continue;
            // A copy of the pointer keeps the bundle alive after its registry entry is erased,
            // while DestroyBundle still works with it.
            const auto bundle = b->second;
            if (bundle->refCount() == 0 && bundle->progress() == 1.0f) DestroyBundle(folder, name, bundle);
        }
    }
}

void VLoadModule::DestroyBundle(const std::string& folderName, const std::string& bundleName,
                                const std::shared_ptr<VBundle>& bundle) {
    // Checked here as well because the method calls itself for dependencies: one that is still
    // used or loading stays, along with everything below it.
    if (!bundle || bundle->refCount() != 0 || bundle->progress() != 1.0f) return;
    // Shaders stay for the whole run.
    if (ShaderBundle(bundleName)) return;
    if (const auto* content = dynamic_cast<VAssetBundle*>(bundle.get())) {
        for (const auto& dependency : content->depends()) {
            DestroyBundle(dependency->folderName(), dependency->bundleName(), dependency);
        }
    }
    // The registry files bundles under their manifest folder, which is their own folder here.
    for (auto& [folder, bundles] : _folderName2BundleName2BundleDict) {
        const auto it = bundles.find(bundleName);
        // The pointer is compared too, since another folder may hold a bundle of the same name.
        if (it != bundles.end() && it->second == bundle) {
            bundles.erase(it);
            break;
        }
    }
    (void)folderName;
    std::erase(_loadingBundleList, bundle);
    RemoveFromDirveList({bundle}, false, true);
}

void VLoadModule::DoUpdate() {
    // A progress of 1 stands for idle, so the enter event comes once as loading begins and not on
    // each update.
    if (!_loadingBundleList.empty() && std::fabs(_progress - 1.0f) < 1e-6f) {
        _progress = 0;
        onEnterLoading.Invoke();
    }
    VModule::DoUpdate();
    if (_loadingBundleList.empty()) return;
    float sum = 0;
    for (size_t i = 0; i < _loadingBundleList.size();) {
        // Held in a member while its progress is read, and released after the loop so that it does
        // not keep the bundle alive.
        updateBundle = _loadingBundleList[i];
        const float p = updateBundle->progress();
        if (p == 1.0f) {
            // The index stays, because erasing moves the next bundle into this place.
            _loadingBundleList.erase(_loadingBundleList.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            sum += p;
            ++i;
        }
    }
    updateBundle.reset();
    // The average covers unfinished bundles only: 1, 0.5 and 0.1 give 0.6 / 2 = 0.3. It can fall,
    // as when 0.9 and 0.1 average 0.5 and the first then finishes, leaving 0.1.
    _progress = _loadingBundleList.empty() ? 1.0f : sum / static_cast<float>(_loadingBundleList.size());
    onLoadingProgress.Invoke(_progress);
    // Raised on the update that empties the list; later ones return above while nothing loads.
    if (_progress == 1.0f) onExitLoading.Invoke();
}

void VLoadModule::DoDestroy() {
    // A teardown ends what is still loading instead of refusing to release it.
    for (const auto& [folder, bundles] : _folderName2BundleName2BundleDict) {
        for (const auto& [name, bundle] : bundles) bundle->CancelLoading();
    }
    for (const auto& bundle : _loadingBundleList) bundle->CancelLoading();
    _folderName2BundleName2BundleDict.clear();
    _loadingBundleList.clear();
    // The queue belongs to the VBundle class and not to this module, so clearing the lists alone
    // would not empty it.
    VBundle::ResetAsyncQueue();
    _manifestPool.reset();
    VModule::DoDestroy();
}

void VLoadModule::ResetForTests() {
    _creatingChain.clear();
    _folderName2BundleName2BundleDict.clear();
    _loadingBundleList.clear();
    VBundle::ResetAsyncQueue();
    // Static like the queue, so its value would otherwise carry over into the next test.
    VBundle::loadAssetFrame = 0;
}

}  // namespace Lurix
