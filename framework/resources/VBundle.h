// One bundle and the callers waiting for it: its download (three tries), its main asset, its
// reference count, and the callbacks, delivered in registration order across all bundles and
// never in the frame they were registered in.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleRequest.h"
#include "engine/assets/Hash128.h"
#include "engine/core/Delegate.h"
#include "engine/object/Handle.h"
#include "framework/core/VLogic.h"

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace Lurix {

class VBundle : public VLogic {
    ENGINE_TYPE(VBundle, VLogic)
    using CallBack = engine::Delegate<void(VBundle*)>;

    ~VBundle() override;

    // Main assets load synchronously; nothing sets it false.
    static inline bool syncLoadAsset = true;
    // The frame in which the last main asset started loading, shared by all bundles.
    static inline int32_t loadAssetFrame = 0;

    void DoUpdate() override;
    void DoDestroy() override;

    virtual std::string MainAssetName() const = 0;
    virtual bool loadAble() const { return true; }
    virtual void Depend();
    virtual void RemoveDepend(bool keepAssets);

    const std::string& folderName() const { return _folderName; }
    const std::string& bundleName() const { return _bundleName; }
    const std::string& configPath() const { return _configPath; }
    const std::string& fullUrlPath() const { return _fullUrlPath; }
    bool hasLocalCache() const { return _hasLocalCache; }
    const engine::Hash128& hash128() const { return _hash128; }
    int32_t refCount() const { return _refCount; }
    int32_t failCount() const { return _faiCount; }
    bool inValidBundle() const { return _inValidBundle; }
    bool keepAssetsWhenUnloadBundle() const { return _keepAssetsWhenUnloadBundle; }
    float bundleProgress() const;
    float assetProgress() const;
    float progress() const;

    // The main asset (for a scene bundle, null: see GetScene); null when invalid or not loaded.
    engine::Object* GetAsset() const { return _asset.get(); }
    template <class T>
    T* GetAsset() const {
        return dynamic_cast<T*>(GetAsset());
    }
    // The loaded scene of a scene bundle while it is open.
    engine::Scene* GetScene() const;
    // Loads the main asset now: a ".scene" bundle in place of all open scenes, any other by name.
    engine::Object* SyncLoadAsset();
    template <class T>
    T* SyncLoadAsset() {
        return dynamic_cast<T*>(SyncLoadAsset());
    }

    void LoadBundle(CallBack callback);
    void AsyncLoadAsset(CallBack callback);
    // Makes the bundle invalid at once (a refused name): no download, callbacks get no asset.
    void Refuse(const std::string& reason);
    // Teardown: stops a download in flight and drops the waiting callbacks without calling them,
    // so the bundle no longer counts as loading and goes quietly.
    void CancelLoading();

    // Escapes what may not stand in a URI (blanks, non-ASCII, a few delimiters) and keeps the
    // reserved characters that give the address its structure.
    static std::string EscapeUriString(const std::string& text);

    static void ResetAsyncQueue();
    static size_t bundleLoadBackQueueSize() { return _bundleLoadBackQueue.size(); }
    static size_t assetLoadBackQueueSize() { return _assetLoadBackQueue.size(); }

  protected:
    VBundle(std::string folderName, std::string bundleName, CallBack loadedBundleCallBack,
            engine::Hash128 version, uint64_t contentBytes = 0);

  private:
    struct Waiting {
        std::vector<int32_t> frames;
        std::map<int32_t, std::vector<CallBack>> callbacks;
    };

    bool hasAsset() const;
    void StartDownload();
    void Register(Waiting& waiting, std::deque<CallBack>& queue, CallBack callback);
    void Deliver(Waiting& waiting, std::deque<CallBack>& queue);
    void TakeFinishedDownload();

    std::string _folderName;
    std::string _bundleName;
    std::string _configPath;
    std::string _fullUrlPath;
    bool _hasLocalCache = false;
    engine::Hash128 _hash128;
    // The content's size from the manifest (0: unknown), the cap on what a read may hold.
    uint64_t _contentBytes = 0;
    std::shared_ptr<engine::BundleRequest> _webRequest;
    std::shared_ptr<engine::Bundle> _assetbundle;
    Waiting _asyncLoadBundle;
    Waiting _asyncLoadAsset;
    engine::Handle<engine::Object> _asset;
    std::weak_ptr<engine::Scene> _sceneAsset;
    bool _inValidBundle = false;
    // The main asset (or scene) arrived once; it may have been destroyed by its users since.
    bool _assetArrived = false;
    bool _requestAsset = false;
    int32_t _refCount = 1;
    int32_t _faiCount = 0;
    bool _keepAssetsWhenUnloadBundle = false;

    static inline std::deque<CallBack> _bundleLoadBackQueue;
    static inline std::deque<CallBack> _assetLoadBackQueue;
};

}  // namespace Lurix
