// Manifest bundles.
#include "framework/resources/VManifestBundle.h"

namespace Lurix {

// Registers the type and passes the constructor arguments on to VBundle unchanged; the asset name
// override in the header is what sets it apart.
ENGINE_TYPE_DEFINE(VManifestBundle, "Lurix.VManifestBundle")

VManifestBundle::VManifestBundle(std::string folderName, std::string bundleName,
                                 CallBack bundleLoadedCallBack, engine::Hash128 version)
    : VBundle(std::move(folderName), std::move(bundleName), std::move(bundleLoadedCallBack), version) {}

}  // namespace Lurix
