// The client setting: the project folders whose bundles the game loads (common, UI, config, in
// that order), kept as a built-in resource, and the bundle paths built from them.
#pragma once

#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "engine/object/Handle.h"

namespace Lurix {

class VClientSetting : public engine::Asset {
    ENGINE_TYPE(VClientSetting, engine::Asset)
    static constexpr const char* SETTING_ASSET_PATH = "Assets/Resources/VClientSetting.asset";

    VClientSetting();

    // Loaded from the built-in resources on first use.
    static VClientSetting* instance();

    const std::vector<std::string>& bundleFolders() const { return _bundleFolders; }

    // Folder prefix + oppositePath, the index clamped to the folders; empty with no folders.
    std::string GetBundlePath(int projectIndex, const std::string& oppositePath);
    std::string GetSpriteAtlasBundlePath(int projectIndex, const std::string& oppositePath);

    // The first folder a short path starts with (folder + "/"); for a path in no folder (an empty
    // one, say, from a missing table), logs the error and returns empty, so that the error text
    // never becomes part of a path. The bundle name is the rest of the path after that folder.
    static std::string GetManifestFolderName(const std::string& configPath);
    static std::string GetBundleNameByShortPath(const std::string& configPath);

    // Forgets the instance and the prefix caches (tests).
    static void ResetForTests();

    std::vector<std::string> _bundleFolders;
    std::vector<std::string> resourcesProjectFolders;

  private:
    static std::string FolderError(const std::string& configPath);
    // The length of the project folder the path starts with; 0 for none.
    static size_t FolderLength(const std::string& configPath);
    void BuildPrefixes();

    static inline engine::Handle<VClientSetting> _instance;
    static inline std::vector<std::string> _commonPrefixs;
    static inline std::vector<std::string> _spriteAtlasBundlePathPrefixs;
    static inline bool _prefixesBuilt = false;
};

}  // namespace Lurix
