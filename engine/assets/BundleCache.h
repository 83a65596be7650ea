// The versioned bundle cache on disk, under the user data folder.
#pragma once

#include <string>

namespace engine {

class BundleCache {
public:
    // The cache folder: <persistent data path>/bundle_cache.
    static std::string folder();
    // Deletes every cached bundle version.
    static bool ClearCache();
};

}  // namespace engine
