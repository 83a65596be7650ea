// The bundle module: creates reference-counted bundles with their dependencies by short path
// (<folder>/<bundle name>), drives them each frame, reports the mean progress of the bundles
// still loading, and destroys bundles nobody uses when told to collect.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "framework/core/VModule.h"
#include "framework/resources/VBundle.h"

namespace Lurix {

class VManifestPool;

class VLoadModule : public VModule {
    ENGINE_TYPE(VLoadModule, VModule)
    using BundleDict = std::map<std::string, std::map<std::string, std::shared_ptr<VBundle>>>;

    VLoadModule() = default;

    void DoUpdate() override;
    void DoDestroy() override;

    // Requests the main asset of a bundle; the callback runs in a later frame with the bundle
    // (invalid, with no asset, when it failed). A null callback does nothing and gives null.
    std::shared_ptr<VBundle> GetBundle(const std::string& configPath, VBundle::CallBack loadedAssetCallBack);
    // Drops one reference of a registered bundle; an unknown path does nothing.
    void UnUseBundle(const std::string& configPath, bool keepAssets);
    // Destroys that bundle (or every bundle) when its count is 0 and its progress 1.
    void GCUnUseBundle(const std::string& configPath);
    void GCUnUseBundle();

    static const BundleDict& folderName2BundleName2BundleDict() { return _folderName2BundleName2BundleDict; }
    static const std::vector<std::shared_ptr<VBundle>>& loadingBundleList() { return _loadingBundleList; }
    // The registered bundle of a short path, or null.
    static std::shared_ptr<VBundle> FindBundle(const std::string& configPath);
    // False only when the manifest of the path's folder is loaded and does not list it: a
    // question asked before anything is paid for what the path stands for. Logs nothing.
    static bool IsListed(const std::string& configPath);
    float loadingProgress() const { return _progress; }

    engine::Event<> onEnterLoading;
    engine::Event<float> onLoadingProgress;
    engine::Event<> onExitLoading;

    std::shared_ptr<VBundle> CreateBundle(const std::string& manifestFolderName,
                                          const std::string& folderName, const std::string& bundleName,
                                          VBundle::CallBack loadBundlCallBack);
    void DestroyBundle(const std::string& folderName, const std::string& bundleName,
                       const std::shared_ptr<VBundle>& bundle);

    // Clears the static registry, loading list and callback queues (tests).
    static void ResetForTests();

    // Dependency chains longer than this are refused.
    static constexpr size_t kMaxDependencyDepth = 64;

  private:
    std::shared_ptr<VManifestPool> manifestPool();
    // Why the dependencies of a bundle cannot be followed (a cycle, or too deep); empty when they can.
    static std::string DependencyFault(const std::string& bundleName,
                                       const std::vector<std::string>& dependencies);

    // The bundles whose dependencies are being created, outermost first: a name met again closes
    // a cycle in the manifest, which would otherwise never end.
    static inline std::vector<std::string> _creatingChain;
    static inline BundleDict _folderName2BundleName2BundleDict;
    static inline std::vector<std::shared_ptr<VBundle>> _loadingBundleList;
    std::shared_ptr<VManifestPool> _manifestPool;
    float _progress = 1;
    std::shared_ptr<VBundle> updateBundle;
};

}  // namespace Lurix
