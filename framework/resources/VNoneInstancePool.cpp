// The shared-asset pool.
#include "framework/resources/VNoneInstancePool.h"

#include <algorithm>

#include "framework/core/V.h"
#include "framework/resources/VLoadModule.h"
#include "framework/resources/VPoolModule.h"

namespace Lurix {

// A request queues its callback and marks its path as loading before the bundle is asked for.
// OnAssetLoadBack files the result under the path, and DoUpdate then answers the queued callbacks
// of paths that have an entry. An entry may hold null, after a failed load or once its asset is
// gone, so hasEntry says that a load has finished and entryAsset whether there is something to
// use. Use counts never unload by themselves: they are only read by GC, which goes through
// UnLoadAsset.
ENGINE_TYPE_DEFINE(VNoneInstancePool, "Lurix.VNoneInstancePool")

VNoneInstancePool::VNoneInstancePool(const std::string& pollName) {
    // Without a pool module, or before it has its group root, the pool's own root is created with
    // no parent.
    const auto module = V::PoolModule();
    engine::SceneObject* root = module ? module->poolGroupRoot() : nullptr;
    engine::SceneObject* own = engine::SceneObject::Create(pollName, root);
    if (own != nullptr) {
        own->SetActive(false);
        own->setHideFlags(engine::HideFlags::NotEditable);
    }
    _assetRoot = own;
}

VNoneInstancePool::~VNoneInstancePool() = default;

VBundle::CallBack VNoneInstancePool::loadBackDelegate() {
    return VBundle::CallBack::Bind(SharedAs<VNoneInstancePool>(), &VNoneInstancePool::OnAssetLoadBack);
}

bool VNoneInstancePool::isLoading(const std::string& shortPath) const {
    return std::find(_inLoadingPathList.begin(), _inLoadingPathList.end(), shortPath) !=
           _inLoadingPathList.end();
}

// Null stands for two cases, no entry and an entry whose asset is null; callers that must tell
// them apart ask hasEntry as well.
engine::Object* VNoneInstancePool::entryAsset(const std::string& shortPath) const {
    const auto it = _path2AssetDict.find(shortPath);
    return it == _path2AssetDict.end() ? nullptr : it->second.get();
}

// An unknown path starts at 0, and the count stops there: from 1, two returns give 0 and 0, not
// -1, so a surplus return cannot cancel a later use.
void VNoneInstancePool::AddUse(const std::string& shortPath, int32_t delta) {
    int32_t& count = _shortPath2UseCountDict[shortPath];
    count = std::max(0, count + delta);
}

void VNoneInstancePool::FileAsset(const std::string& shortPath, engine::Object* asset) {
    _path2AssetDict[shortPath] = engine::Handle<engine::Object>(asset);
    if (asset != nullptr) _asset2pathDict[asset] = shortPath;
}

void VNoneInstancePool::RequestBundle(const std::string& shortPath) {
    if (const auto load = V::LoadModule()) load->GetBundle(shortPath, loadBackDelegate());
}

// The callback is queued in every case, so a path that is already loaded is also answered by the
// next DoUpdate and not from inside this call.
void VNoneInstancePool::PreLoadAsset(const std::string& shortPath, LoadCallBack callBack, VArgs args) {
    _path2LoadAssetCallBack.Add(shortPath, std::move(callBack), std::move(args));
    if (isLoading(shortPath)) return;
    if (hasEntry(shortPath)) {
        if (entryAsset(shortPath) != nullptr) return;
        // An entry left with a null asset has to go before the reload: DoUpdate would take it for
        // a finished load and answer too early, and OnAssetLoadBack would keep it instead of
        // filing the new asset.
        _path2AssetDict.erase(shortPath);
    }
    // The path is marked before the request goes out, because OnAssetLoadBack gives back the
    // bundle of a path that is not marked.
    _inLoadingPathList.push_back(shortPath);
    // A count of 0 still puts the path in the count table, which is where GC finds its candidates;
    // a preloaded asset that nobody takes is unloaded by the next GC(false).
    SetUseCount(shortPath, 0);
    RequestBundle(shortPath);
}

void VNoneInstancePool::GetAsset(const std::string& shortPath, GetCallBack callBack, VArgs callBackArgs) {
    _path2GetAssetCallBack.Add(shortPath, std::move(callBack), std::move(callBackArgs));
    // A load under way is joined, not repeated: a preload followed by two gets asks for the bundle
    // once and takes the count from 0 to 2.
    if (isLoading(shortPath) || entryAsset(shortPath) != nullptr) {
        AddUse(shortPath, 1);
        return;
    }
    _path2AssetDict.erase(shortPath);
    _inLoadingPathList.push_back(shortPath);
    SetUseCount(shortPath, 1);
    RequestBundle(shortPath);
}

engine::Object* VNoneInstancePool::GetAsset(const std::string& shortPath) {
    if (!hasEntry(shortPath)) {
        V::LogWarning("Path=" + shortPath + ",未加载……");
        return nullptr;
    }
    AddUse(shortPath, 1);
    return entryAsset(shortPath);
}

engine::Object* VNoneInstancePool::TryGetAsset(const std::string& shortPath) {
    if (!hasEntry(shortPath)) {
        V::LogWarning("Path=" + shortPath + ",未加载……");
        return nullptr;
    }
    return entryAsset(shortPath);
}

// True means that the path is in the count table, which includes paths still loading. The asset
// stays loaded at 0 until a GC.
bool VNoneInstancePool::RetrieveAsset(const std::string& shortPath) {
    if (shortPath.empty()) return false;
    if (_shortPath2UseCountDict.count(shortPath) != 0) {
        AddUse(shortPath, -1);
        return true;
    }
    V::LogWarning("资源Path=" + shortPath + ",不属于" + poolClassName() + "管理,无法回收……");
    return false;
}

bool VNoneInstancePool::RetrieveAsset(engine::Object* asset) {
    if (asset == nullptr) return false;
    const auto it = _asset2pathDict.find(asset);
    if (it != _asset2pathDict.end()) {
        AddUse(it->second, -1);
        return true;
    }
    V::LogWarning("资源类型=" + std::string(asset->GetType().name()) + ",name=" + asset->name() + ",不属于" +
                  poolClassName() + "管理,无法回收……");
    return false;
}

bool VNoneInstancePool::IsAssetExists(const std::string& shortPath) const {
    return entryAsset(shortPath) != nullptr;
}

int32_t VNoneInstancePool::GetAssetUseCount(const std::string& shortPath) const {
    if (shortPath.empty()) return 0;
    const auto it = _shortPath2UseCountDict.find(shortPath);
    return it == _shortPath2UseCountDict.end() ? 0 : it->second;
}

void VNoneInstancePool::OnAssetLoadBack(VBundle* bundle) {
    if (bundle == nullptr) return;
    engine::Object* asset = bundle->GetAsset();
    const std::string path = bundle->configPath();
    if (!isLoading(path)) {
        // Unloaded while its bundle loaded: give the bundle's reference back at once.
        if (const auto load = V::LoadModule()) load->UnUseBundle(path, false);
        return;
    }
    if (hasEntry(path)) {
        V::LogError("资源重复加载?");
    } else {
        // A failed load is filed too, with null; without an entry DoUpdate would leave the waiting
        // callbacks queued.
        _path2AssetDict[path] = engine::Handle<engine::Object>(asset);
    }
    if (asset == nullptr) {
        V::LogError("Path=" + path + ",加载到的资源为Null……");
    } else if (_asset2pathDict.count(asset) != 0) {
        V::LogError("资源重复加载?");
    } else {
        _asset2pathDict[asset] = path;
    }
    std::erase(_inLoadingPathList, path);
}

void VNoneInstancePool::DoUpdate() {
    // The pass walks a copy of the order, since Drop and requests made by the callbacks change the
    // original.
    tempPathList = _path2LoadAssetCallBack.order;
    for (const auto& path : tempPathList) {
        if (!hasEntry(path)) continue;
        const auto it = _path2LoadAssetCallBack.callBacks.find(path);
        // A callback run earlier in this pass may have unloaded the path, which has then already
        // answered and dropped its requests.
        if (it == _path2LoadAssetCallBack.callBacks.end()) continue;
        auto callBacks = it->second;
        auto params = _path2LoadAssetCallBack.params[path];
        // The queue is dropped before the callbacks run, so a request they make for the same path
        // starts a new queue and is not erased with the old one.
        _path2LoadAssetCallBack.Drop(path);
        for (size_t i = 0; i < callBacks.size(); ++i) {
            if (callBacks[i]) callBacks[i](path, params[i]);
        }
    }
    tempPathList = _path2GetAssetCallBack.order;
    for (const auto& path : tempPathList) {
        if (!hasEntry(path)) continue;
        const auto it = _path2GetAssetCallBack.callBacks.find(path);
        if (it == _path2GetAssetCallBack.callBacks.end()) continue;
        auto callBacks = it->second;
        auto params = _path2GetAssetCallBack.params[path];
        _path2GetAssetCallBack.Drop(path);
        for (size_t i = 0; i < callBacks.size(); ++i) {
            // The asset is looked up anew for each callback: if one of them unloads the path, the
            // next gets null and not a stale pointer.
            if (callBacks[i]) callBacks[i](path, entryAsset(path), params[i]);
        }
    }
    tempPathList.clear();
    VLogic::DoUpdate();
}

void VNoneInstancePool::UnLoadAsset(const std::string& shortPath) {
    if (shortPath.empty()) return;
    // Clearing the mark first makes a bundle that arrives later go straight back in
    // OnAssetLoadBack. Waiting requests are answered here and not left hanging: gets receive null,
    // while preload callbacks get the same call as after a load.
    std::erase(_inLoadingPathList, shortPath);
    if (const auto it = _path2LoadAssetCallBack.callBacks.find(shortPath);
        it != _path2LoadAssetCallBack.callBacks.end()) {
        auto callBacks = it->second;
        auto params = _path2LoadAssetCallBack.params[shortPath];
        _path2LoadAssetCallBack.Drop(shortPath);
        for (size_t i = 0; i < callBacks.size(); ++i) {
            if (callBacks[i]) callBacks[i](shortPath, params[i]);
        }
    }
    if (const auto it = _path2GetAssetCallBack.callBacks.find(shortPath);
        it != _path2GetAssetCallBack.callBacks.end()) {
        auto callBacks = it->second;
        auto params = _path2GetAssetCallBack.params[shortPath];
        _path2GetAssetCallBack.Drop(shortPath);
        for (size_t i = 0; i < callBacks.size(); ++i) {
            if (callBacks[i]) callBacks[i](shortPath, nullptr, params[i]);
        }
    }
    if (const auto it = _path2AssetDict.find(shortPath); it != _path2AssetDict.end()) {
        if (engine::Object* asset = it->second.get()) {
            _asset2pathDict.erase(asset);
            // One reference goes back however high the use count is, because the uses shared a
            // single bundle request.
            if (const auto load = V::LoadModule()) load->UnUseBundle(shortPath, false);
        }
        _path2AssetDict.erase(shortPath);
    }
    // Entries of assets destroyed elsewhere would otherwise linger in the reverse table.
    std::erase_if(_asset2pathDict, [&shortPath](const auto& entry) { return entry.second == shortPath; });
    _shortPath2UseCountDict.erase(shortPath);
}

void VNoneInstancePool::UnLoadAsset(engine::Object* asset) {
    if (asset == nullptr) return;
    const auto it = _asset2pathDict.find(asset);
    if (it != _asset2pathDict.end()) {
        // The path is copied because UnLoadAsset erases the table entry that holds it while still
        // working with its argument.
        const std::string path = it->second;
        UnLoadAsset(path);
        return;
    }
    V::LogError("使用" + poolClassName() + ",卸载资源name=" + asset->name() +
                ",type=" + std::string(asset->GetType().name()) + " 失败!");
}

void VNoneInstancePool::GC(bool forceAll) {
    // The paths are collected first, as UnLoadAsset erases from the table being walked. Each count
    // is read only when its turn comes, so a use taken by a callback during this run still
    // protects its path.
    std::vector<std::string> paths;
    for (const auto& [path, count] : _shortPath2UseCountDict) paths.push_back(path);
    for (const auto& path : paths) {
        if (forceAll || GetAssetUseCount(path) == 0) UnLoadAsset(path);
    }
}

// Unlike the sweep above, this one also has the load module collect the path's bundle. With a
// count of 2 and no force nothing happens.
void VNoneInstancePool::GC(const std::string& configPath, bool force) {
    if (_shortPath2UseCountDict.count(configPath) == 0) return;
    if (!force && GetAssetUseCount(configPath) != 0) return;
    UnLoadAsset(configPath);
    if (const auto load = V::LoadModule()) load->GCUnUseBundle(configPath);
}

void VNoneInstancePool::DoDestroy() {
    if (isDestroyed()) return;
    // Unloading comes before the root and the base are torn down, since it still runs the waiting
    // callbacks; the guard above keeps a second call from repeating it.
    GC(true);
    if (engine::SceneObject* root = _assetRoot.get()) engine::Object::DestroyImmediate(root);
    _assetRoot.reset();
    VLogic::DoDestroy();
}

}  // namespace Lurix
