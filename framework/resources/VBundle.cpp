// Bundle downloads, main assets, counts and ordered callbacks.
#include "framework/resources/VBundle.h"

#include <algorithm>

#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleNames.h"
#include "engine/object/Objects.h"
#include "engine/scene/Scenes.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/data/VArchiveModule.h"

namespace Lurix {

// Takes a bundle from its address to a loaded main asset and tells its waiters. DoUpdate drives
// it: it starts the download, collects it on even frames, delivers bundle callbacks, then loads
// the main asset and delivers asset callbacks in a later update. A failure ends in the invalid
// state, which still lets callbacks run, without an asset. Two static queues record the
// registration order over all bundles, and Deliver holds a callback back while a different one is
// at the queue's head.
ENGINE_TYPE_DEFINE(VBundle, "Lurix.VBundle")

namespace {

// The first try counts too: failures one and two start another download, the third makes the
// bundle invalid.
constexpr int kMaxDownloads = 3;

int32_t Frame() {
    return engine::Time::frameCount();
}

}  // namespace

std::string VBundle::EscapeUriString(const std::string& text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string out;
    for (const unsigned char c : text) {
        // A percent sign is kept, so text already escaped is not escaped twice. A blank (0x20)
        // becomes %20, and the UTF-8 bytes C3 A9 become %C3%A9.
        const bool keep =
            (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
            std::string_view("-._~:/?#[]@!$&'()*+,;=%").find(static_cast<char>(c)) != std::string_view::npos;
        if (keep) {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

VBundle::VBundle(std::string folderName, std::string bundleName, CallBack loadedBundleCallBack,
                 engine::Hash128 version, uint64_t contentBytes)
    : _folderName(std::move(folderName)),
      _bundleName(std::move(bundleName)),
      _hash128(version),
      _contentBytes(contentBytes) {
    _configPath = _folderName + "/" + _bundleName;
    const auto config = V::GameConfig();
    const auto archive = V::ArchiveModule();
    const bool fromServer = archive && archive->valid_asset_batch_from_server();
    std::string root;
    if (config) root = fromServer ? config->server_asset_root_path() : config->pack_asset_root_path();
    _fullUrlPath = root + _folderName + "/" + _bundleName;
    if (fromServer) _fullUrlPath = EscapeUriString(_fullUrlPath);
    _hasLocalCache = engine::BundleCache::IsVersionCached(_fullUrlPath, _hash128);
    // Comes last because the download uses the address and hash set above. Without a callback,
    // DoUpdate starts the download once loadAble allows it.
    if (loadedBundleCallBack) LoadBundle(std::move(loadedBundleCallBack));
}

VBundle::~VBundle() = default;

bool VBundle::hasAsset() const {
    return _asset.get() != nullptr || GetScene() != nullptr;
}

engine::Scene* VBundle::GetScene() const {
    const auto scene = _sceneAsset.lock();
    return scene && scene->isValid() ? scene.get() : nullptr;
}

void VBundle::Refuse(const std::string& reason) {
    V::LogError("bundle refused (missing asset),path=" + _configPath + ",reason=" + reason);
    _inValidBundle = true;
    if (_webRequest) {
        _webRequest->Dispose();
        _webRequest.reset();
    }
}

void VBundle::CancelLoading() {
    if (progress() == 1.0f) return;
    if (_webRequest) {
        _webRequest->Dispose();
        _webRequest.reset();
    }
    _asyncLoadBundle = {};
    _asyncLoadAsset = {};
    _requestAsset = false;
    // With nothing loaded, the invalid flag keeps DoUpdate from starting the download again and
    // lets progress read 1.
    if (!hasAsset() && !_assetbundle) _inValidBundle = true;
}

void VBundle::StartDownload() {
    _webRequest = engine::BundleRequest::Get(_fullUrlPath, _hash128, 0, _contentBytes);
}

void VBundle::Register(Waiting& waiting, std::deque<CallBack>& queue, CallBack callback) {
    const int32_t frame = Frame();
    if (waiting.callbacks.find(frame) == waiting.callbacks.end()) {
        waiting.callbacks[frame];
        waiting.frames.push_back(frame);
    }
    // Each callback is held twice: in the queue shared by all bundles for its turn, and in this
    // bundle's list under its frame.
    queue.push_back(callback);
    waiting.callbacks[frame].push_back(std::move(callback));
}

void VBundle::LoadBundle(CallBack callback) {
    // A null callback only gets the download going. A bundle already loaded or invalid downloads
    // nothing, but its callback still waits for a later frame.
    if (!hasAsset() && !_assetbundle && !_webRequest && !_inValidBundle) StartDownload();
    if (!callback) return;
    Register(_asyncLoadBundle, _bundleLoadBackQueue, std::move(callback));
}

void VBundle::AsyncLoadAsset(CallBack callback) {
    if (!callback) return;
    Register(_asyncLoadAsset, _assetLoadBackQueue, std::move(callback));
    // From here on progress is the mean of bundle and asset, so a finished bundle whose asset is
    // not loaded falls from 1 to 0.5.
    _requestAsset = true;
}

void VBundle::Deliver(Waiting& waiting, std::deque<CallBack>& queue) {
    // Most bundles wait for nothing most frames.
    if (waiting.frames.empty()) return;
    // Callbacks may register more or release this bundle; keep it alive meanwhile.
    const auto self = shared_from_this();
    const int32_t frame = Frame();
    size_t index = 0;
    while (index < waiting.frames.size()) {
        const int32_t registered = waiting.frames[index];
        if (registered >= frame) break;
        auto& list = waiting.callbacks[registered];
        while (!list.empty()) {
            // A different callback is due first. If A registers a, B registers b and A registers
            // c, the queue is a, b, c: A gets a, then must wait until B has had b. An empty queue
            // imposes no order.
            if (!queue.empty() && !(queue.front() == list.front())) break;
            // The callback is taken off the lists before it runs, so a registration made inside it
            // does not lead to a second call.
            CallBack callback = list.front();
            list.erase(list.begin());
            if (!queue.empty()) queue.pop_front();
            callback(this);
        }
        // The callback may have changed the lists; look the entry up again.
        const auto it = waiting.callbacks.find(registered);
        if (it != waiting.callbacks.end() && it->second.empty()) {
            waiting.callbacks.erase(it);
            waiting.frames.erase(waiting.frames.begin() + static_cast<std::ptrdiff_t>(index));
        } else {
            ++index;
        }
    }
}

void VBundle::TakeFinishedDownload() {
    if (!_webRequest || !_webRequest->isDone()) return;
    const bool failed =
        _webRequest->isNetworkError() || _webRequest->isHttpError() || _webRequest->isBundleError();
    if (failed) {
        // A file that arrived but is no bundle counts as a failed try too, so retries stay bounded.
        V::LogError("bundle laod fail,path=" + _configPath + ",error=" + _webRequest->error());
        ++_faiCount;
        _webRequest->Dispose();
        _webRequest.reset();
        if (_faiCount >= kMaxDownloads) {
            _inValidBundle = true;
        } else {
            StartDownload();
        }
        return;
    }
    _assetbundle = _webRequest->TakeBundle();
    _webRequest->Dispose();
    _webRequest.reset();
}

engine::Object* VBundle::SyncLoadAsset() {
    if (!_assetbundle) return nullptr;
    if (_bundleName.ends_with(".scene")) {
        engine::Scene* scene = _assetbundle->LoadScene(MainAssetName());
        if (scene != nullptr) {
            _sceneAsset = scene->weak_from_this();
            _assetArrived = true;
        } else {
            _inValidBundle = true;
        }
        // Null is returned even when the scene loaded; callers get it from GetScene.
        return nullptr;
    }
    engine::Object* asset = _assetbundle->LoadAsset(MainAssetName());
    _asset = engine::Handle<engine::Object>(asset);
    // The invalid flag lets waiting asset callbacks go out instead of waiting for an asset that
    // did not load.
    if (asset == nullptr) _inValidBundle = true;
    if (asset != nullptr) _assetArrived = true;
    return asset;
}

void VBundle::DoUpdate() {
    VLogic::DoUpdate();
    const int32_t frame = Frame();
    if (!hasAsset() && !_assetbundle && !_webRequest && !_inValidBundle) {
        if (loadAble() && _faiCount < kMaxDownloads) LoadBundle(nullptr);
        return;
    }
    const bool evenFrame = frame % 2 == 0;
    if (evenFrame) TakeFinishedDownload();
    // Asynchronous asset loads do not exist here: main assets always load synchronously.
    if (_asyncLoadBundle.frames.empty()) {
        if (hasAsset() || _inValidBundle) {
            Deliver(_asyncLoadAsset, _assetLoadBackQueue);
        } else if (_requestAsset && _assetbundle && loadAssetFrame != frame) {
            // One main asset a frame. Compared for a different frame, not a later one: the frame
            // count starts again with a new world, and a stamp left from the last one would hold
            // every load back until the count caught up with it.
            loadAssetFrame = frame;
            SyncLoadAsset();
        }
    } else if (hasAsset() || _assetbundle || _inValidBundle) {
        Deliver(_asyncLoadBundle, _bundleLoadBackQueue);
    }
}

float VBundle::bundleProgress() const {
    // A value of 1 means that no bundle callback is still waiting. Until then it stays at 0.99,
    // which is also what a finished but uncollected download reads.
    if (_assetbundle || hasAsset() || _inValidBundle) return _asyncLoadBundle.frames.empty() ? 1.0f : 0.99f;
    if (_webRequest) {
        const float p = _webRequest->progress();
        if (_webRequest->isDone() || p > 0.99f) return 0.99f;
        return std::clamp(p, 0.0f, 1.0f);
    }
    return 0.0f;
}

float VBundle::assetProgress() const {
    if (hasAsset() || _inValidBundle) return _asyncLoadAsset.frames.empty() ? 1.0f : 0.99f;
    return 0.0f;
}

float VBundle::progress() const {
    return _requestAsset ? (bundleProgress() + assetProgress()) / 2.0f : bundleProgress();
}

void VBundle::Depend() {
    ++_refCount;
}

void VBundle::RemoveDepend(bool keepAssets) {
    // The flag is sticky: one caller asking to keep the assets decides for all later ones. The
    // count stops at 0, and reaching it destroys nothing here.
    if (keepAssets) _keepAssetsWhenUnloadBundle = true;
    if (_refCount > 0) --_refCount;
}

void VBundle::DoDestroy() {
    // At teardown the pools may have destroyed a delivered asset first; that bundle is not loading.
    const bool delivered = _assetArrived && _asyncLoadBundle.frames.empty() && _asyncLoadAsset.frames.empty();
    // A bundle still loading logs an error and stays whole, so the load must finish or be
    // cancelled first. An asset delivered and then destroyed elsewhere can leave progress at 0.5,
    // which is why delivered is tested as well.
    if (progress() != 1.0f && !delivered) {
        V::LogError("加载中的Bundle不允许中途释放,path = " + _bundleName);
        return;
    }
    if (!_keepAssetsWhenUnloadBundle) {
        if (engine::Object* asset = _asset.get()) engine::Object::DestroyImmediate(asset);
        if (engine::Scene* scene = GetScene()) {
            for (engine::SceneObject* root : scene->GetRootObjects()) engine::Object::DestroyImmediate(root);
        }
    }
    _asset.reset();
    _sceneAsset.reset();
    if (_assetbundle) {
        // Kept assets were skipped above, and the inverted flag tells Unload to leave them too.
        _assetbundle->Unload(!_keepAssetsWhenUnloadBundle);
        _assetbundle.reset();
    }
    if (_webRequest) {
        _webRequest->Dispose();
        _webRequest.reset();
    }
    VLogic::DoDestroy();
}

// Only the shared order is dropped. Each bundle keeps its own waiting callbacks, and Deliver calls
// them without a turn while the queue is empty.
void VBundle::ResetAsyncQueue() {
    _bundleLoadBackQueue.clear();
    _assetLoadBackQueue.clear();
}

}  // namespace Lurix
