// The shared-asset pool, base of every pool: one loaded copy of each asset under its short path,
// a use count per path, asynchronous preload and get requests answered from the pool's own
// per-frame pass (never inside the request), and collection of what nobody uses.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Objects.h"
#include "framework/core/VArgs.h"
#include "framework/core/VLogic.h"
#include "framework/resources/VBundle.h"

namespace Lurix {

class VNoneInstancePool : public VLogic {
    ENGINE_TYPE(VNoneInstancePool, VLogic)
    using LoadCallBack = std::function<void(const std::string& path, const VArgs& args)>;
    using GetCallBack =
        std::function<void(const std::string& path, engine::Object* asset, const VArgs& args)>;

    explicit VNoneInstancePool(const std::string& pollName);
    ~VNoneInstancePool() override;

    void DoUpdate() override;
    void DoDestroy() override;

    // Loads without counting a use.
    virtual void PreLoadAsset(const std::string& shortPath, LoadCallBack callBack, VArgs args = {});
    // Loads and counts one use.
    virtual void GetAsset(const std::string& shortPath, GetCallBack callBack, VArgs callBackArgs = {});
    // The loaded asset, counting one use / counting nothing; null (with a warning) when not loaded.
    engine::Object* GetAsset(const std::string& shortPath);
    engine::Object* TryGetAsset(const std::string& shortPath);
    template <class T>
    T* GetAsset(const std::string& shortPath) {
        return dynamic_cast<T*>(GetAsset(shortPath));
    }
    template <class T>
    T* TryGetAsset(const std::string& shortPath) {
        return dynamic_cast<T*>(TryGetAsset(shortPath));
    }
    virtual bool RetrieveAsset(const std::string& shortPath);
    virtual bool RetrieveAsset(engine::Object* asset);
    virtual void GC(bool forceAll);
    virtual void GC(const std::string& configPath, bool force);
    virtual bool IsAssetExists(const std::string& shortPath) const;
    int32_t GetAssetUseCount(const std::string& shortPath) const;

    const std::map<std::string, int32_t>& shortPath2UseCountDict() const { return _shortPath2UseCountDict; }
    bool isLoading(const std::string& shortPath) const;
    engine::SceneObject* assetRoot() const { return _assetRoot.get(); }

  protected:
    virtual void UnLoadAsset(const std::string& shortPath);
    virtual void UnLoadAsset(engine::Object* asset);
    virtual void OnAssetLoadBack(VBundle* bundle);
    // The one delegate every request of this pool registers, so the bundle module's order holds.
    VBundle::CallBack loadBackDelegate();
    void RequestBundle(const std::string& shortPath);
    bool hasEntry(const std::string& shortPath) const { return _path2AssetDict.count(shortPath) != 0; }
    engine::Object* entryAsset(const std::string& shortPath) const;
    // Files an asset that needs no bundle (the transform pool's empty template).
    void FileAsset(const std::string& shortPath, engine::Object* asset);
    void SetUseCount(const std::string& shortPath, int32_t count) {
        _shortPath2UseCountDict[shortPath] = count;
    }
    void AddUse(const std::string& shortPath, int32_t delta);
    std::string poolClassName() const { return GetType().fullName(); }

    engine::Handle<engine::SceneObject> _assetRoot;

  private:
    std::map<std::string, engine::Handle<engine::Object>> _path2AssetDict;
    std::map<const engine::Object*, std::string> _asset2pathDict;
    // Pending requests per path, with the paths in the order their first request came.
    template <class CallBackType>
    struct Pending {
        std::vector<std::string> order;
        std::map<std::string, std::vector<CallBackType>> callBacks;
        std::map<std::string, std::vector<VArgs>> params;
        void Add(const std::string& path, CallBackType callBack, VArgs args) {
            if (callBacks.find(path) == callBacks.end()) order.push_back(path);
            callBacks[path].push_back(std::move(callBack));
            params[path].push_back(std::move(args));
        }
        void Drop(const std::string& path) {
            callBacks.erase(path);
            params.erase(path);
            std::erase(order, path);
        }
    };
    Pending<LoadCallBack> _path2LoadAssetCallBack;
    Pending<GetCallBack> _path2GetAssetCallBack;
    std::map<std::string, int32_t> _shortPath2UseCountDict;
    std::vector<std::string> _inLoadingPathList;
    std::vector<std::string> tempPathList;
};

}  // namespace Lurix
