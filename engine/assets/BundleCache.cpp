// Bundle cache folder and versioned entries.
#include "engine/assets/BundleCache.h"

#include <filesystem>

#include "engine/net/Md5.h"
#include "engine/platform/Platform.h"
#include "engine/platform/UserFolders.h"

namespace engine {

// Works out where a cached bundle lives from its address and version alone, so no index is kept: a
// lookup is a file-existence test.
std::string BundleCache::folder() {
    return UserCachePath() + "/bundle_cache";
}

bool BundleCache::ClearCache() {
    std::error_code ec;
    // Clearing a cache folder that does not exist removes nothing, sets no error and so returns
    // true.
    std::filesystem::remove_all(folder(), ec);
    return !ec;
}

std::string BundleCache::PathFor(const std::string& address, const Hash128& version) {
    return folder() + "/" + Md5Hex(address) + "/" + version.ToString();
}

bool BundleCache::IsVersionCached(const std::string& address, const Hash128& version) {
    return Files::FileExists(PathFor(address, version));
}

}  // namespace engine
