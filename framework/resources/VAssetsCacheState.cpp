// The caching state.
#include "framework/resources/VAssetsCacheState.h"

#include <cmath>

#include "engine/assets/AssetTypes.h"
#include "engine/assets/BundleCache.h"
#include "engine/assets/BundleManifest.h"
#include "engine/assets/BundleNames.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/time/Time.h"
#include "framework/core/V.h"
#include "framework/core/VConfig.h"
#include "framework/data/EPlayerPrefs.h"
#include "framework/data/VArchiveModule.h"
#include "framework/resources/VBundle.h"
#include "framework/resources/VClientSetting.h"
#include "framework/resources/VManifestPool.h"

namespace Lurix {

// Fills the bundle cache in three stages, each needing the results of the one before: manifests,
// then batch tables, then the files those tables list. Each stage method fills _waitingCacheList;
// DoUpdate moves units from there to _inCachingList, collects the finished ones and starts the
// next stage once both lists are empty. FinishRun then records a full run in the key-value store,
// and DoLeave lets the state go only after that.
ENGINE_TYPE_DEFINE(VAssetsCacheState, "Lurix.VAssetsCacheState")

namespace {

constexpr int32_t kPackageAttempts = 1;
constexpr int32_t kServerAttempts = 10;
constexpr int32_t kRequestModeAttempts = 9999;

// Without a client setting there are no folders, so the stages that read this list queue nothing.
std::vector<std::string> ProjectFolders() {
    VClientSetting* setting = VClientSetting::instance();
    return setting ? setting->bundleFolders() : std::vector<std::string>{};
}

std::string FullName() {
    return VAssetsCacheState::StaticType().fullName();
}

}  // namespace

VAssetsCacheState::VAssetsCacheState(VGameMachine* machine) : VProgressState(machine) {
    _batch_asset_bundle_name = VAssetsBatchInfo::BundleName();
}

void VAssetsCacheState::ResetForTests() {
    _pre_manifest_version_code = 0;
}

// Needs _thisArgs and _isServerPath, which DoEnter sets before the first stage. Only server
// addresses are escaped; a package path is used as it stands.
std::string VAssetsCacheState::Address(const std::string& folder, const std::string& name) const {
    const std::string address = _thisArgs->path + folder + "/" + name;
    return _isServerPath ? VBundle::EscapeUriString(address) : address;
}

// Null both for an unknown folder and for one whose entry holds no manifest.
engine::BundleManifest* VAssetsCacheState::ManifestOf(const std::string& folder) const {
    const auto it = _folder2ManifestDict.find(folder);
    return it == _folder2ManifestDict.end() ? nullptr : it->second.get();
}

bool VAssetsCacheState::DoEnter(const std::shared_ptr<VState>& preState,
                                const std::shared_ptr<VStateArgs>& stateArgs) {
    auto args = std::dynamic_pointer_cast<VAssetsCacheStateArgs>(stateArgs);
    // Stricter than the base state, which accepts null: the path and index are needed, so missing
    // arguments are refused too.
    if (!args) {
        V::LogError("参数错误");
        DoComplete(stateArgs, false);
        return false;
    }
    if (!VProgressState::DoEnter(preState, stateArgs)) return false;
    // Destroys what an earlier run downloaded before its folder map is filled anew.
    ReleaseDownloadedManifests();
    _thisArgs = std::move(args);
    _isServerPath = _thisArgs->path.find("http") != std::string::npos;
    const auto config = V::GameConfig();
    const bool requestMode = config && config->assets_update_mode == EUpdateMode::Request;
    // Attempts for each file: 1 from the package, 10 from a server, 9999 from a server in request
    // mode. It depends on _isServerPath, so that is set first.
    _retryCount = _isServerPath ? (requestMode ? kRequestModeAttempts : kServerAttempts) : kPackageAttempts;
    // Holds until a file is given up; nothing sets it back during a run, so one lost file decides
    // the outcome.
    _isValidAssetBatch = true;
    _waitingCacheList.clear();
    _inCachingList.clear();
    _folder2ManifestDict.clear();
    _folderHasBatchInfo.clear();
    _folder2BatchinfoDict.clear();
    _heapProgress = 0;
    _currentCheckTotalProgress = 0;
    _currentCheckLoadedProgress = 0;
    _currentCheckInLoadingProgress = 0;
    _enterStartDTime = engine::Clock::UtcNow();
    CacheManifest();
    return true;
}

void VAssetsCacheState::CacheManifest() {
    _currentCheckTotalProgress = 0;
    _currentCheckLoadedProgress = 0;
    _currentCheckInLoadingProgress = 0;
    const auto pool = V::Pool<VManifestPool>();
    if (pool && !pool->folder2manifestDict().empty()) {
        // The launch loader ran before: its manifests are the ones to use.
        for (const auto& [folder, manifest] : pool->folder2manifestDict())
            _folder2ManifestDict[folder] = manifest;
    } else {
        const int32_t previous =
            engine::KeyValueStore::GetInt(ToString(EPlayerPrefs::Pre_manifest_version_code), 0);
        // A stored 7 makes this run 8, and 8 goes into the hash of every manifest unit. The number
        // is written before the downloads start, so a run that ends in Break has used it up as
        // well.
        _pre_manifest_version_code = static_cast<uint32_t>(previous) + 1;
        engine::KeyValueStore::SetInt(ToString(EPlayerPrefs::Pre_manifest_version_code),
                                      static_cast<int32_t>(_pre_manifest_version_code));
        // A new version on every run: the engine never serves an older cached manifest.
        for (const auto& folder : ProjectFolders()) {
            _waitingCacheList.push_back(std::make_shared<VCacheUnit>(
                folder, engine::BundleManifest::kAssetName, Address(folder, folder), _retryCount,
                engine::Hash128(_pre_manifest_version_code, 0, 0, 0)));
        }
    }
    _checkState = ECheckState::CachingManifest;
    _currentCheckStateDes = "CachingManifest";
    // With nothing to fetch the stage counts as done at once: 0.1 is the share of the manifest
    // stage.
    _heapProgress = _waitingCacheList.empty() ? 0.1f : 0.0f;
    _currentCheckTotalProgress = static_cast<float>(_waitingCacheList.size());
}

void VAssetsCacheState::CacheBatchInfo() {
    _currentCheckTotalProgress = 0;
    _currentCheckLoadedProgress = 0;
    _currentCheckInLoadingProgress = 0;
    for (const auto& [folder, manifest] : _folder2ManifestDict) {
        // A folder whose manifest bundle arrived without a manifest has a null entry here; it is
        // logged and left out, and the other folders go on.
        if (!manifest) {
            V::LogError(FullName() + "> 缺少 " + folder + " 工程的" +
                        engine::BundleManifest::StaticType().fullName() + "……");
            continue;
        }
        _waitingCacheList.push_back(std::make_shared<VCacheUnit>(
            folder, VAssetsBatchInfo::AssetName(), Address(folder, _batch_asset_bundle_name), _retryCount,
            manifest->GetAssetBundleHash(_batch_asset_bundle_name)));
    }
    _checkState = ECheckState::CachingBatchInfo;
    _currentCheckStateDes = "CachingBatchInfo";
    _heapProgress = _waitingCacheList.empty() ? 0.2f : 0.1f;
    _currentCheckTotalProgress = static_cast<float>(_waitingCacheList.size());
}

void VAssetsCacheState::CacheAssets() {
    _currentCheckTotalProgress = 0;
    _currentCheckLoadedProgress = 0;
    _currentCheckInLoadingProgress = 0;
    for (const auto& folder : ProjectFolders()) {
        engine::BundleManifest* manifest = ManifestOf(folder);
        const auto info = _folder2BatchinfoDict.find(folder);
        // A folder lacking its manifest or its batch table is passed over, since neither names nor
        // versions are known for it.
        if (manifest == nullptr || info == _folder2BatchinfoDict.end()) continue;
        const size_t n = info->second.CountFor(_thisArgs->index);
        for (size_t i = 0; i < n; ++i) {
            const std::string& name = info->second.bundleNameList[i];
            // A name the manifest does not list has no version to cache under.
            if (!manifest->Contains(name)) {
                V::LogError(FullName() + "> " + folder + " 分批信息中的 " + name + " 不在清单中……");
                continue;
            }
            const std::string address = Address(folder, name);
            const engine::Hash128 version = manifest->GetAssetBundleHash(name);
            // Files already cached in this version are not queued, so a repeated run fetches only
            // what is absent or changed.
            if (engine::BundleCache::IsVersionCached(address, version)) continue;
            _waitingCacheList.push_back(std::make_shared<VCacheUnit>(folder, engine::BundleAssetName(name),
                                                                     address, _retryCount, version));
        }
    }
    _checkState = ECheckState::CachingAssets;
    _currentCheckStateDes = "CachingAssets";
    // The file stage covers 0.2 to 1.0; with nothing to fetch it stands at its end straight away.
    _heapProgress = _waitingCacheList.empty() ? 1.0f : 0.2f;
    _currentCheckTotalProgress = static_cast<float>(_waitingCacheList.size());
}

void VAssetsCacheState::DoUpdate() {
    VProgressState::DoUpdate();
    // The base update may have changed the phase, so it is checked after that call.
    if (phase() != EStatePhase::Doing || _checkState == ECheckState::Complete) return;
    const auto config = V::GameConfig();
    const size_t maxDownloads = static_cast<size_t>(config ? config->www_max_num : 20);
    // In queue order; a file whose retry is put off waits in its place while later ones start.
    const double now = engine::Time::realtimeSinceStartup();
    // The index moves on only past a unit that stays; after an erase the next unit already stands
    // at i.
    for (size_t i = 0; i < _waitingCacheList.size() && _inCachingList.size() < maxDownloads;) {
        const auto unit = _waitingCacheList[i];
        // A unit with no attempts left skips the wait, so it is given up at once.
        if (unit->cacheCount > 0 && !unit->canRetry(now)) {
            ++i;
            continue;
        }
        _waitingCacheList.erase(_waitingCacheList.begin() + static_cast<std::ptrdiff_t>(i));
        if (unit->cacheCount <= 0) {
            // The unit is dropped for good, yet the run carries on with the rest and ends in
            // Break.
            _isValidAssetBatch = false;
            V::LogError(unit->url + " 一直缓存失败,放弃……");
            continue;
        }
        unit->DoCahe();
        _inCachingList.push_back(unit);
    }

    _currentCheckInLoadingProgress = 0;
    for (size_t i = 0; i < _inCachingList.size();) {
        const auto unit = _inCachingList[i];
        // Unfinished units add their fraction: two at half count as one file in progress().
        if (!unit->isDone()) {
            _currentCheckInLoadingProgress += unit->progress();
            ++i;
            continue;
        }
        bool retry = false;
        if (unit->isNetError()) {
            // A network error is retried in every stage. In the file stage it is the only reason
            // for a retry, as the bundle's content is not looked at there.
            retry = true;
        } else if (_checkState != ECheckState::CachingAssets) {
            if (unit->HasBundle()) {
                if (_checkState == ECheckState::CachingBatchInfo) {
                    auto* asset = unit->GetAsset<engine::DataAsset>();
                    if (asset == nullptr) {
                        // The bundle came but holds no table: this is not retried, and CacheAssets
                        // later skips the folder.
                        V::LogError(FullName() + "> " + unit->manifestFolder + " 加载不到资源分批信息……");
                    } else {
                        std::vector<std::string> refused;
                        _folder2BatchinfoDict[unit->manifestFolder] =
                            VAssetsBatchInfo::FromJson(asset->json(), &refused);
                        for (const auto& name : refused) {
                            V::LogError(FullName() + "> " + unit->manifestFolder +
                                        " 分批信息中的名字被拒绝: " + name);
                        }
                        // The table was built from the JSON into its own lists, so the asset is no
                        // longer needed.
                        engine::Object::DestroyImmediate(asset);
                    }
                } else {
                    auto* manifest = unit->GetAsset<engine::BundleManifest>();
                    if (manifest == nullptr) {
                        V::LogError(FullName() + "> " + unit->manifestFolder + " 加载不到 " +
                                    engine::BundleManifest::StaticType().fullName() + "……");
                    } else {
                        // Only manifests downloaded here enter this list. Those taken from the
                        // pool do not, so ReleaseDownloadedManifests leaves them alive.
                        _downloadedManifests.emplace_back(manifest);
                    }
                    // Stored even when null, so that CacheBatchInfo reports the folder.
                    _folder2ManifestDict[unit->manifestFolder] =
                        engine::Handle<engine::BundleManifest>(manifest);
                }
            } else {
                retry = true;
            }
        }
        if (retry) {
            // Back to the end of the queue; one more file to wait for.
            unit->Dispose();
            unit->PutOffRetry(now);
            _waitingCacheList.push_back(unit);
            _currentCheckTotalProgress += 1;
        } else {
            // Comes after the asset or manifest was taken out of the unit above.
            unit->Dispose();
            _currentCheckLoadedProgress += 1;
        }
        _inCachingList.erase(_inCachingList.begin() + static_cast<std::ptrdiff_t>(i));
    }

    // A put-off retry still sits in the waiting list, so it holds back the next stage.
    if (!_waitingCacheList.empty() || !_inCachingList.empty()) return;
    switch (_checkState) {
        case ECheckState::CachingManifest:
            // This only fills the queue; its downloads start with the next update.
            CacheBatchInfo();
            break;
        case ECheckState::CachingBatchInfo:
            CacheAssets();
            break;
        case ECheckState::CachingAssets:
            FinishRun();
            break;
        case ECheckState::Complete:
            break;
    }
}

void VAssetsCacheState::FinishRun() {
    const std::string& root = _thisArgs->path;
    const int32_t index = _thisArgs->index;
    // The store is touched only after a run without a lost file, so a broken run leaves the last
    // valid record as it was.
    if (_isValidAssetBatch) {
        const auto archive = V::ArchiveModule();
        // Without an archive module the same flag is read straight from the key-value store.
        const bool serverValid = archive ? archive->valid_asset_batch_from_server()
                                         : engine::KeyValueStore::GetInt(
                                               ToString(EPlayerPrefs::Valid_asset_batch_from_server), 0) > 0;
        // A valid package run after a valid server cache writes nothing: server assets keep precedence.
        if (_isServerPath || !serverValid) {
            engine::KeyValueStore::SetInt(ToString(EPlayerPrefs::Valid_asset_batch_from_server),
                                          _isServerPath ? 1 : 0);
            engine::KeyValueStore::SetInt(ToString(EPlayerPrefs::Valid_full_manifest_version_code),
                                          static_cast<int32_t>(_pre_manifest_version_code));
            engine::KeyValueStore::SetInt(ToString(EPlayerPrefs::Valid_asset_batch_index), index);
            // The flag, version code and index belong together and are saved in one go after all
            // three are set.
            engine::KeyValueStore::Save();
            V::Log("Save valid assetmanifest version code " + std::to_string(_pre_manifest_version_code));
        }
        SetPhase(EStatePhase::Complete);
    } else {
        V::LogWarning(root + " 没有缓存到,Batch index =" + std::to_string(index) + " 所有的资源……");
        SetPhase(EStatePhase::Break);
    }
    // Set after success and failure alike, as DoLeave waits for it and DoUpdate stops on it.
    _checkState = ECheckState::Complete;
    _currentCheckStateDes = "Complete";
    const int64_t ticks = engine::Clock::UtcNow().ticks() - _enterStartDTime.ticks();
    const auto ms = static_cast<int64_t>(std::llround(
        static_cast<double>(ticks) / static_cast<double>(engine::DateTime::TicksPerMillisecond)));
    V::Log("Cache path:" + root + ",index:" + std::to_string(index) + ",cost:" + std::to_string(ms) +
           " millisecond……");
}

bool VAssetsCacheState::DoLeave(const std::shared_ptr<VState>& nextState) {
    // Leaving is refused while files are still being fetched.
    if (_checkState != ECheckState::Complete) return false;
    if (!VProgressState::DoLeave(nextState)) return false;
    // Only after the base agreed to leave, because a refused leave must keep the manifests.
    ReleaseDownloadedManifests();
    return true;
}

void VAssetsCacheState::ReleaseDownloadedManifests() {
    for (auto& manifest : _downloadedManifests) {
        // The handle may be empty by now, in which case there is nothing to destroy.
        if (engine::BundleManifest* m = manifest.get()) engine::Object::DestroyImmediate(m);
    }
    _downloadedManifests.clear();
    // Cleared together with the list, since its handles refer to the manifests just destroyed.
    _folder2ManifestDict.clear();
}

float VAssetsCacheState::progress() const {
    const float start = progressStart();
    const float total = progressTotal();
    // The zero test guards the division for a stage with an empty queue.
    if (_checkState != ECheckState::Complete && _currentCheckTotalProgress != 0) {
        // The three spans 0.1, 0.1 and 0.8 add up to 1. In the file stage, 3 of 10 loaded plus two
        // halves gives 0.2 + 4 / 10 * 0.8 = 0.52; in a range from 0.5 to 1.0 that shows as 0.76.
        const float span = _checkState == ECheckState::CachingAssets ? 0.8f : 0.1f;
        return start +
               total * (_heapProgress + (_currentCheckLoadedProgress + _currentCheckInLoadingProgress) /
                                            _currentCheckTotalProgress * span);
    }
    return start + total * _heapProgress;
}

}  // namespace Lurix
