// Bundle cache folder.
#include "engine/assets/BundleCache.h"

#include <filesystem>

#include "engine/platform/Platform.h"

namespace engine {

std::string BundleCache::folder() { return Application::persistentDataPath() + "/bundle_cache"; }

bool BundleCache::ClearCache() {
    std::error_code ec;
    std::filesystem::remove_all(folder(), ec);
    return !ec;
}

}  // namespace engine
