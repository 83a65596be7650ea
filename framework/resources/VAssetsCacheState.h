// Fills the engine's bundle cache from the install package or the content server: every
// folder's manifest, then every folder's batch table, then every bundle of the requested batch
// that is not cached at its manifest version, several downloads at once with a number of
// attempts per file. A run that got every file records which root, manifest version and batch
// are valid ("Valid_" keys).
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "engine/time/Time.h"
#include "framework/resources/VAssetsBatchInfo.h"
#include "framework/resources/VCacheUnit.h"
#include "framework/resources/VProgressState.h"

namespace engine {
class BundleManifest;
}

namespace Lurix {

class VAssetsCacheStateArgs : public VProgressStateArgs {
  public:
    VAssetsCacheStateArgs(std::string path_, int32_t index_, CompleteCallback complete_, float progressStart_,
                          float progressEnd_)
        : VProgressStateArgs(std::move(complete_), progressStart_, progressEnd_),
          path(std::move(path_)),
          index(index_) {}

    std::string path;
    int32_t index;
};

enum class ECheckState { CachingManifest = 0, CachingBatchInfo = 1, CachingAssets = 2, Complete = 3 };

class VAssetsCacheState : public VProgressState {
    ENGINE_TYPE(VAssetsCacheState, VProgressState)

    explicit VAssetsCacheState(VGameMachine* machine);

    bool DoEnter(const std::shared_ptr<VState>& preState,
                 const std::shared_ptr<VStateArgs>& stateArgs) override;
    void DoUpdate() override;
    bool DoLeave(const std::shared_ptr<VState>& nextState) override;
    float progress() const override;

    // The manifest version of this process's manifest downloads.
    static uint32_t pre_manifest_version_code() { return _pre_manifest_version_code; }
    static const std::string& batch_asset_bundle_name() { return _batch_asset_bundle_name; }
    static void ResetForTests();

    ECheckState checkState() const { return _checkState; }
    bool isValidAssetBatch() const { return _isValidAssetBatch; }
    int32_t retryCount() const { return _retryCount; }
    const std::vector<std::shared_ptr<VCacheUnit>>& waitingCacheList() const { return _waitingCacheList; }
    const std::vector<std::shared_ptr<VCacheUnit>>& inCachingList() const { return _inCachingList; }
    const std::map<std::string, VAssetsBatchInfo>& folder2BatchinfoDict() const {
        return _folder2BatchinfoDict;
    }

  private:
    void CacheManifest();
    void CacheBatchInfo();
    void CacheAssets();
    void FinishRun();
    void ReleaseDownloadedManifests();
    std::string Address(const std::string& folder, const std::string& name) const;
    engine::BundleManifest* ManifestOf(const std::string& folder) const;

    static inline uint32_t _pre_manifest_version_code = 0;
    static inline std::string _batch_asset_bundle_name;

    ECheckState _checkState = ECheckState::Complete;
    std::shared_ptr<VAssetsCacheStateArgs> _thisArgs;
    bool _isServerPath = false;
    int32_t _retryCount = 1;
    bool _isValidAssetBatch = true;
    std::vector<std::shared_ptr<VCacheUnit>> _waitingCacheList;
    std::vector<std::shared_ptr<VCacheUnit>> _inCachingList;
    // Null entries stand for a folder whose manifest or table arrived without its asset.
    std::map<std::string, engine::Handle<engine::BundleManifest>> _folder2ManifestDict;
    std::map<std::string, bool> _folderHasBatchInfo;
    std::map<std::string, VAssetsBatchInfo> _folder2BatchinfoDict;
    // Manifests this state took from downloaded bundles; the pool's own ones are left alone.
    std::vector<engine::Handle<engine::BundleManifest>> _downloadedManifests;
    float _heapProgress = 0;
    float _currentCheckTotalProgress = 0;
    float _currentCheckLoadedProgress = 0;
    float _currentCheckInLoadingProgress = 0;
    std::string _currentCheckStateDes;
    engine::DateTime _enterStartDTime;
};

}  // namespace Lurix
