// A project folder's manifest bundle, named like the folder; always loadable.
#pragma once

#include <string>

#include "engine/assets/BundleManifest.h"
#include "framework/resources/VBundle.h"

namespace Lurix {

class VManifestBundle : public VBundle {
    ENGINE_TYPE(VManifestBundle, VBundle)
    static constexpr const char* MANIFEST_ASSET_NAME = engine::BundleManifest::kAssetName;

    VManifestBundle(std::string folderName, std::string bundleName, CallBack bundleLoadedCallBack,
                    engine::Hash128 version);

    std::string MainAssetName() const override { return MANIFEST_ASSET_NAME; }
};

}  // namespace Lurix
