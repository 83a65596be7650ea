// XDG cache and state folders.
#include "engine/platform/UserFolders.h"

#include <cstdlib>

#include "engine/platform/Application.h"

namespace engine {
namespace {

// The folder an XDG variable names, else the one under HOME; empty when neither is there.
std::string UserFolder(const char* variable, const char* underHome) {
    const char* value = std::getenv(variable);
    // The XDG rules say a relative value is to be ignored.
    if (value != nullptr && value[0] == '/') return std::string(value) + "/zuvu";
    const char* home = std::getenv("HOME");
    if (home != nullptr && home[0] != '\0') return std::string(home) + "/" + underHome + "/zuvu";
    return {};
}

// The data folder was set by hand when it is not the one the rules give.
bool DataFolderChosen() {
    const std::string rules = UserFolder("XDG_DATA_HOME", ".local/share");
    return Application::persistentDataPath() != (rules.empty() ? std::string("zuvu-data") : rules);
}

std::string Under(const char* variable, const char* underHome) {
    const std::string folder = DataFolderChosen() ? std::string() : UserFolder(variable, underHome);
    return folder.empty() ? Application::persistentDataPath() : folder;
}

}  // namespace

std::string UserCachePath() {
    return Under("XDG_CACHE_HOME", ".cache");
}

std::string UserStatePath() {
    return Under("XDG_STATE_HOME", ".local/state");
}

}  // namespace engine
