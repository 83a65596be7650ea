// The client setting.
#include "framework/resources/VClientSetting.h"

#include <algorithm>

#include "engine/assets/BuiltinResources.h"
#include "framework/core/V.h"
#include "framework/core/VDefine.h"

namespace Lurix {

// Keeps one shared setting and translates between project folders and bundle paths in both
// directions. A factory registered at static initialization lets instance() create the setting
// through the built-in resources. Going out, an index picks a prefix from lists built once; coming
// in, FolderLength finds the folder at the start of a path and two static methods cut the path
// there. The instance and the prefix lists are static, so they are shared by the whole process.
ENGINE_TYPE_DEFINE(VClientSetting, "Lurix.VClientSetting")

namespace {

// The value itself is unused: initializing it runs the registration, which has to happen before
// instance() first loads the resource.
[[maybe_unused]] const bool kRegistered = [] {
    engine::BuiltinResources::Register("VClientSetting", [] {
        return static_cast<engine::Object*>(engine::Asset::Create<VClientSetting>("VClientSetting"));
    });
    return true;
}();

}  // namespace

VClientSetting::VClientSetting() : _bundleFolders{"zuvu_common", "zuvu_ui", "zuvu_config"} {}

VClientSetting* VClientSetting::instance() {
    if (!_instance) _instance = engine::BuiltinResources::Load<VClientSetting>("VClientSetting");
    return _instance.get();
}

void VClientSetting::BuildPrefixes() {
    // The lists are built from the folders as they are at the first call; a later change to
    // _bundleFolders does not reach them until ResetForTests clears the flag.
    if (_prefixesBuilt) return;
    _prefixesBuilt = true;
    for (const auto& folder : _bundleFolders) {
        _commonPrefixs.push_back(folder + std::string(VDefine::BREAK) +
                                 std::string(VDefine::request_bundle_folder) + std::string(VDefine::BREAK));
        _spriteAtlasBundlePathPrefixs.push_back(folder + std::string(VDefine::BREAK) +
                                                std::string(VDefine::spriteatlas_asset_folder) +
                                                std::string(VDefine::BREAK));
    }
}

std::string VClientSetting::GetBundlePath(int projectIndex, const std::string& oppositePath) {
    BuildPrefixes();
    if (_commonPrefixs.empty()) return {};
    const int last = static_cast<int>(_commonPrefixs.size()) - 1;
    // With three folders the valid indexes are 0 to 2, so -1 gives the first prefix and 7 the
    // last.
    return _commonPrefixs[static_cast<size_t>(std::clamp(projectIndex, 0, last))] + oppositePath;
}

std::string VClientSetting::GetSpriteAtlasBundlePath(int projectIndex, const std::string& oppositePath) {
    BuildPrefixes();
    if (_spriteAtlasBundlePathPrefixs.empty()) return {};
    const int last = static_cast<int>(_spriteAtlasBundlePathPrefixs.size()) - 1;
    return _spriteAtlasBundlePathPrefixs[static_cast<size_t>(std::clamp(projectIndex, 0, last))] +
           oppositePath;
}

std::string VClientSetting::FolderError(const std::string& configPath) {
    return "资源配置路径 path:" + configPath + ",不包含任何项目文件夹信息,请检查路径是否以项目文件夹开头!";
}

size_t VClientSetting::FolderLength(const std::string& configPath) {
    if (VClientSetting* setting = instance()) {
        for (const auto& folder : setting->_bundleFolders) {
            // The folder and its separator: "zuvu_ui" must not claim "zuvu_uix/...".
            if (configPath.size() > folder.size() && configPath.compare(0, folder.size(), folder) == 0 &&
                configPath[folder.size()] == '/') {
                return folder.size();
            }
        }
    }
    return 0;
}

std::string VClientSetting::GetManifestFolderName(const std::string& configPath) {
    // For "zuvu_ui/a/b" the length is 7: this returns "zuvu_ui", and GetBundleNameByShortPath
    // skips the separator too and returns "a/b".
    if (const size_t length = FolderLength(configPath)) return configPath.substr(0, length);
    V::LogError(FolderError(configPath));
    return {};
}

std::string VClientSetting::GetBundleNameByShortPath(const std::string& configPath) {
    if (const size_t length = FolderLength(configPath)) return configPath.substr(length + 1);
    V::LogError(FolderError(configPath));
    return {};
}

void VClientSetting::ResetForTests() {
    if (VClientSetting* setting = _instance.get()) engine::Object::DestroyImmediate(setting);
    _instance.reset();
    _commonPrefixs.clear();
    _spriteAtlasBundlePathPrefixs.clear();
    // The flag has to fall together with the lists, or BuildPrefixes would return early and leave
    // them empty.
    _prefixesBuilt = false;
}

}  // namespace Lurix
