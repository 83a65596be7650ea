// A content bundle: its main asset is named by the bundle name's file name, its version comes
// from the folder's manifest, and it downloads only once its direct dependencies are loaded.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/object/Handle.h"
#include "framework/resources/VBundle.h"

namespace engine {
class BundleManifest;
}

namespace Lurix {

class VAssetBundle : public VBundle {
    ENGINE_TYPE(VAssetBundle, VBundle)
    VAssetBundle(engine::BundleManifest* manifest, std::vector<std::shared_ptr<VBundle>> depends,
                 std::string folderName, std::string bundleName, CallBack loadedBundleCallBack);

    std::string MainAssetName() const override { return _assetName; }
    bool loadAble() const override;
    void Depend() override;
    void RemoveDepend(bool keepAssets) override;
    const std::vector<std::shared_ptr<VBundle>>& depends() const { return _dependList; }

  private:
    std::string _assetName;
    engine::Handle<engine::BundleManifest> _manifest;
    std::vector<std::shared_ptr<VBundle>> _dependList;
};

}  // namespace Lurix
