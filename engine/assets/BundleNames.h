// The rules a bundle name must keep before it is used as a zip name, a cache key or a path:
// lower case, relative, forward slashes, no climbing out of its folder.
#pragma once

#include <string>
#include <string_view>

namespace engine {

// Empty when the name is acceptable, else the reason it is refused.
std::string CheckBundleName(std::string_view bundleName);
// The file name without folders and extension: "assets/vbundles/ui/a.prefab" -> "a".
std::string BundleAssetName(std::string_view bundleName);
// The extension with its dot, lower case as the name is: ".prefab"; empty when none.
std::string BundleExtension(std::string_view bundleName);

}  // namespace engine
