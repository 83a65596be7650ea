// The versioned bundle cache on disk, under the user data folder. A cached bundle is stored
// under the MD5 of its address and the hex of its version, so nothing a server or a manifest
// names ever becomes a path here.
#pragma once

#include <string>

#include "engine/assets/Hash128.h"

namespace engine {

class BundleCache {
  public:
    // The cache folder: <persistent data path>/bundle_cache.
    static std::string folder();
    // Deletes every cached bundle version.
    static bool ClearCache();
    // Where that version of that address is (or would be) cached.
    static std::string PathFor(const std::string& address, const Hash128& version);
    static bool IsVersionCached(const std::string& address, const Hash128& version);
};

}  // namespace engine
