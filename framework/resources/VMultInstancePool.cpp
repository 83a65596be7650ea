// The instance pool.
#include "framework/resources/VMultInstancePool.h"

#include <algorithm>

#include "framework/core/V.h"

namespace Lurix {

// Hands out copies of loaded scene objects and takes them back for reuse. For each path it keeps a
// list of idle copies and a list of copies in use, and each copy handed out adds one use to the
// path's count in the base pool. Requests made before the template is loaded are queued;
// OnAssetLoadBack prepares the copies, and DoUpdate runs the callbacks. Unloading and collecting
// destroy the copies first and then call the base class.
ENGINE_TYPE_DEFINE(VMultInstancePool, "Lurix.VMultInstancePool")

VMultInstancePool::VMultInstancePool(const std::string& pollName) : VNoneInstancePool(pollName) {
    if (engine::SceneObject* own = _assetRoot.get()) {
        engine::SceneObject* instances = engine::SceneObject::Create("Instances", own);
        if (instances != nullptr) instances->SetLayerRecursively(own->layer());
        _instanceRoot = instances;
    }
}

void VMultInstancePool::EnsureLists(const std::string& shortPath) {
    _path2IdleSceneObjectListDict[shortPath];
    _path2UsingSceneObjectListDict[shortPath];
}

// Null both when the path has no asset and when its asset is not a scene object, so callers need a
// single check.
engine::SceneObject* VMultInstancePool::templateOf(const std::string& shortPath) const {
    return dynamic_cast<engine::SceneObject*>(entryAsset(shortPath));
}

// Counts live handles only; a copy destroyed elsewhere may still have an entry in the list.
int32_t VMultInstancePool::idleCount(const std::string& shortPath) const {
    const auto it = _path2IdleSceneObjectListDict.find(shortPath);
    if (it == _path2IdleSceneObjectListDict.end()) return 0;
    return static_cast<int32_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& h) { return bool(h); }));
}

int32_t VMultInstancePool::usingCount(const std::string& shortPath) const {
    const auto it = _path2UsingSceneObjectListDict.find(shortPath);
    if (it == _path2UsingSceneObjectListDict.end()) return 0;
    return static_cast<int32_t>(
        std::count_if(it->second.begin(), it->second.end(), [](const auto& h) { return bool(h); }));
}

uint32_t VMultInstancePool::pendingTarget(const std::string& shortPath) const {
    const auto it = _path2PreInstanceCountDict.find(shortPath);
    return it == _path2PreInstanceCountDict.end() ? 0 : it->second;
}

// count is the number of copies to add, not a target; callers subtract the idle ones themselves
// where that matters.
void VMultInstancePool::MakeIdleCopies(const std::string& shortPath, uint32_t count) {
    engine::SceneObject* source = templateOf(shortPath);
    if (source == nullptr) return;
    auto& idle = _path2IdleSceneObjectListDict[shortPath];
    for (uint32_t i = 0; i < count; ++i) {
        engine::SceneObject* copy = engine::Object::Instantiate(source, _instanceRoot.get(), false);
        if (copy != nullptr) idle.emplace_back(copy);
    }
}

// Takes the oldest idle copy, dropping dead handles on the way, and detaches it from the instance
// root. The result is in neither list, so the caller must put it in the using list and add a use.
engine::SceneObject* VMultInstancePool::TakeIdle(const std::string& shortPath) {
    auto& idle = _path2IdleSceneObjectListDict[shortPath];
    while (!idle.empty()) {
        engine::SceneObject* copy = idle.front().get();
        idle.erase(idle.begin());
        if (copy == nullptr) continue;
        copy->SetParent(nullptr, true);
        return copy;
    }
    return nullptr;
}

void VMultInstancePool::PreInstances(const std::string& shortPath, uint32_t count, LoadCallBack callBack,
                                     VArgs args) {
    // Requests for one path merge into the largest instead of adding up: 3 pending and 5 asked
    // gives 5, and a later 2 leaves it at 5. The result is capped at kMaxPreInstances.
    const uint32_t target = std::min(std::max(pendingTarget(shortPath), count), kMaxPreInstances);
    _path2PreInstanceCountDict[shortPath] = target;
    // A path enters the order list once, however many callbacks wait for it.
    if (_path2PreInstanceCallBack.find(shortPath) == _path2PreInstanceCallBack.end())
        _preInstanceOrder.push_back(shortPath);
    _path2PreInstanceCallBack[shortPath].push_back(std::move(callBack));
    _path2PreInstanceCallBackParams[shortPath].push_back(std::move(args));
    EnsureLists(shortPath);
    if (hasEntry(shortPath)) {
        // Signed, because there may be more idle copies than asked for: a target of 5 with 2 idle
        // makes 3, while a target of 2 with 5 idle gives -3 and makes none.
        const int32_t missing = static_cast<int32_t>(target) - idleCount(shortPath);
        // A path whose load gave no template gets no copies, but its callbacks still run.
        if (missing > 0) MakeIdleCopies(shortPath, static_cast<uint32_t>(missing));
        // A missing target is what tells DoUpdate that this path's callbacks may run; they are not
        // called from here.
        _path2PreInstanceCountDict.erase(shortPath);
        return;
    }
    PreLoadAsset(shortPath, nullptr, {});
}

void VMultInstancePool::OnAssetLoadBack(VBundle* bundle) {
    if (bundle == nullptr) return;
    engine::Object* asset = bundle->GetAsset();
    const std::string path = bundle->configPath();
    VNoneInstancePool::OnAssetLoadBack(bundle);
    // Without an entry in the base pool the targets stay pending.
    if (!hasEntry(path)) return;
    if (auto* source = dynamic_cast<engine::SceneObject*>(asset)) {
        // The template itself is parked under the asset root; copies go under the instance root.
        if (engine::SceneObject* own = _assetRoot.get()) source->SetParent(own, false);
        if (const auto it = _path2PreInstanceCountDict.find(path); it != _path2PreInstanceCountDict.end()) {
            MakeIdleCopies(path, it->second);
            _path2PreInstanceCountDict.erase(path);
        }
        return;
    }
    if (asset != nullptr) {
        V::LogError(poolClassName() + ": path=" + path +
                    " is no scene object, put into a multi-instance pool");
    }
    // No template will come: let the waiting pre-instancing callbacks run.
    _path2PreInstanceCountDict.erase(path);
}

// Gives null when there is neither an idle copy nor a loaded template; it does not request a load.
// A copy that is returned has been listed as in use and counted.
engine::SceneObject* VMultInstancePool::GetInstance(const std::string& shortPath) {
    if (shortPath.empty()) return nullptr;
    EnsureLists(shortPath);
    engine::SceneObject* copy = TakeIdle(shortPath);
    if (copy == nullptr) {
        if (engine::SceneObject* source = templateOf(shortPath)) copy = engine::Object::Instantiate(source);
    }
    if (copy == nullptr) return nullptr;
    _path2UsingSceneObjectListDict[shortPath].emplace_back(copy);
    AddUse(shortPath, 1);
    return copy;
}

// The callback runs from DoUpdate even when the asset is already loaded. Callbacks and their
// parameters sit in parallel lists, so both must be pushed together.
void VMultInstancePool::GetInstance(const std::string& shortPath, InstanceCallBack callBack,
                                    VArgs callBackParams) {
    if (!callBack) return;
    EnsureLists(shortPath);
    if (_path2GetInstanceCallBack.find(shortPath) == _path2GetInstanceCallBack.end())
        _instanceOrder.push_back(shortPath);
    _path2GetInstanceCallBack[shortPath].push_back(std::move(callBack));
    _path2GetInstanceCallBackParams[shortPath].push_back(std::move(callBackParams));
    PreLoadAsset(shortPath, nullptr, {});
}

// Finds the owning path by searching the using lists. Returning the same copy twice fails the
// second time, because the first return took it off its list. A kept copy joins the back of the
// idle list, while TakeIdle takes from the front.
bool VMultInstancePool::RetrieveInstance(engine::SceneObject* instance, bool destroy) {
    if (instance == nullptr) return false;
    std::vector<std::string> paths;
    for (const auto& [path, list] : _path2UsingSceneObjectListDict) paths.push_back(path);
    for (const auto& path : paths) {
        auto& list = _path2UsingSceneObjectListDict[path];
        const auto it =
            std::find_if(list.begin(), list.end(), [instance](const auto& h) { return h.get() == instance; });
        if (it == list.end()) continue;
        list.erase(it);
        AddUse(path, -1);
        if (destroy) {
            engine::Object::Destroy(instance);
        } else {
            instance->SetParent(_instanceRoot.get(), false);
            _path2IdleSceneObjectListDict[path].emplace_back(instance);
        }
        return true;
    }
    V::LogWarning(poolClassName() + " 回收资源失败~");
    return false;
}

void VMultInstancePool::DoUpdate() {
    VNoneInstancePool::DoUpdate();
    // Iterates over a snapshot, since the loop erases from the order list and callbacks may add to
    // it.
    const auto preInstancePaths = _preInstanceOrder;
    for (const auto& path : preInstancePaths) {
        // The target is still pending, so the copies have not been made yet.
        if (_path2PreInstanceCountDict.count(path) != 0) continue;
        const auto it = _path2PreInstanceCallBack.find(path);
        if (it == _path2PreInstanceCallBack.end()) continue;
        // The queue is moved out and erased before any callback runs. A callback that asks for the
        // same path again thus opens a new queue, served in a later update, and does not alter the
        // list being walked.
        auto callBacks = std::move(it->second);
        auto params = std::move(_path2PreInstanceCallBackParams[path]);
        _path2PreInstanceCallBack.erase(path);
        _path2PreInstanceCallBackParams.erase(path);
        std::erase(_preInstanceOrder, path);
        for (size_t i = 0; i < callBacks.size(); ++i) {
            if (callBacks[i]) callBacks[i](path, params[i]);
        }
    }
    const auto instancePaths = _instanceOrder;
    for (const auto& path : instancePaths) {
        if (!hasEntry(path)) continue;
        const auto it = _path2GetInstanceCallBack.find(path);
        if (it == _path2GetInstanceCallBack.end()) continue;
        auto callBacks = std::move(it->second);
        auto params = std::move(_path2GetInstanceCallBackParams[path]);
        _path2GetInstanceCallBack.erase(path);
        _path2GetInstanceCallBackParams.erase(path);
        std::erase(_instanceOrder, path);
        for (size_t i = 0; i < callBacks.size(); ++i) {
            // Each waiting callback gets its own copy: three callbacks with one idle copy reuse
            // that one and instantiate two.
            engine::SceneObject* copy = TakeIdle(path);
            if (copy == nullptr) {
                if (engine::SceneObject* source = templateOf(path))
                    copy = engine::Object::Instantiate(source);
            }
            if (copy != nullptr) {
                copy->SetActive(true);
                _path2UsingSceneObjectListDict[path].emplace_back(copy);
                AddUse(path, 1);
            }
            // copy is null when the load gave no template; the callback still runs and must check.
            // The callback itself is never null, as GetInstance turns those away.
            callBacks[i](path, copy, params[i]);
        }
    }
}

// Empties the list but leaves its map entry, which the callers erase.
void VMultInstancePool::DestroyCopies(ObjectList& list) {
    for (auto& handle : list) {
        if (engine::SceneObject* copy = handle.get()) engine::Object::DestroyImmediate(copy);
    }
    list.clear();
}

// Drops the path's queued callbacks without running them and destroys its copies, including those
// still handed out, whatever the use count.
void VMultInstancePool::UnLoadAsset(const std::string& shortPath) {
    if (shortPath.empty()) return;
    _path2PreInstanceCountDict.erase(shortPath);
    _path2PreInstanceCallBack.erase(shortPath);
    _path2PreInstanceCallBackParams.erase(shortPath);
    std::erase(_preInstanceOrder, shortPath);
    _path2GetInstanceCallBack.erase(shortPath);
    _path2GetInstanceCallBackParams.erase(shortPath);
    std::erase(_instanceOrder, shortPath);
    if (auto it = _path2IdleSceneObjectListDict.find(shortPath); it != _path2IdleSceneObjectListDict.end()) {
        DestroyCopies(it->second);
        _path2IdleSceneObjectListDict.erase(it);
    }
    if (auto it = _path2UsingSceneObjectListDict.find(shortPath);
        it != _path2UsingSceneObjectListDict.end()) {
        DestroyCopies(it->second);
        _path2UsingSceneObjectListDict.erase(it);
    }
    VNoneInstancePool::UnLoadAsset(shortPath);
}

// Without forceAll, a path with any use keeps its idle copies and pending target. Copies in use
// are destroyed only under forceAll.
void VMultInstancePool::GC(bool forceAll) {
    std::erase_if(_path2PreInstanceCountDict,
                  [&](const auto& entry) { return forceAll || GetAssetUseCount(entry.first) == 0; });
    // The paths are copied first because the loop erases from the map.
    std::vector<std::string> paths;
    for (const auto& [path, list] : _path2IdleSceneObjectListDict) paths.push_back(path);
    for (const auto& path : paths) {
        if (!forceAll && GetAssetUseCount(path) != 0) continue;
        DestroyCopies(_path2IdleSceneObjectListDict[path]);
        _path2IdleSceneObjectListDict.erase(path);
    }
    if (forceAll) {
        for (auto& [path, list] : _path2UsingSceneObjectListDict) DestroyCopies(list);
        _path2UsingSceneObjectListDict.clear();
    }
    VNoneInstancePool::GC(forceAll);
}

void VMultInstancePool::GC(const std::string& configPath, bool force) {
    if (force || GetAssetUseCount(configPath) == 0) {
        // Callbacks are dropped only along with a pending target. If the copies were already made,
        // the target is gone and the callbacks still run in the next update.
        if (_path2PreInstanceCountDict.erase(configPath) != 0) {
            _path2PreInstanceCallBack.erase(configPath);
            _path2PreInstanceCallBackParams.erase(configPath);
            std::erase(_preInstanceOrder, configPath);
        }
        if (auto it = _path2IdleSceneObjectListDict.find(configPath);
            it != _path2IdleSceneObjectListDict.end()) {
            DestroyCopies(it->second);
            _path2IdleSceneObjectListDict.erase(it);
        }
        // Each copy handed out added a use, so this list matters above all when force overrides a
        // count above 0.
        if (auto it = _path2UsingSceneObjectListDict.find(configPath);
            it != _path2UsingSceneObjectListDict.end()) {
            DestroyCopies(it->second);
            _path2UsingSceneObjectListDict.erase(it);
        }
    }
    VNoneInstancePool::GC(configPath, force);
}

}  // namespace Lurix
