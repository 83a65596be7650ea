// The loader the boot runs once: every folder manifest, every shader bundle, every config-table
// bundle, and the pre-created plain objects of the transform pool.
#pragma once

#include <string>
#include <vector>

#include "framework/resources/VMultBatchLoader.h"

namespace Lurix {

class VLaunchLoader : public VMultBatchLoader {
    ENGINE_TYPE(VLaunchLoader, VMultBatchLoader)

    static constexpr uint32_t kPreInstanceCount = 200;

    VLaunchLoader();

    // Unloads the manifest and table bundles; their assets stay in their pools.
    void LoadComplete() override;
    virtual void LoadAllStaticData();
    virtual void LoadOtherAssets();

    const std::vector<std::string>& dataPathList() const { return _dataPathList; }

  protected:
    void LoadAllManifest();
    void LoadAllShader();

    std::vector<std::string> _dataPathList;
};

}  // namespace Lurix
