// Project folders of the client setting.
#include "game/base/MAnyExtend.h"

#include "framework/resources/VClientSetting.h"

namespace Lurix {

namespace {
// Gives names to places 0, 1 and 2 of the client setting's bundle folder list, so the order of
// that list alone decides what each getter returns. FolderAt checks the bounds for all of them:
// with two folders listed, ConfigProject returns an empty string. The overloads without a
// parameter pass on the shared setting instance.
std::string FolderAt(const VClientSetting* setting, size_t index) {
    if (!setting || index >= setting->bundleFolders().size()) return {};
    return setting->bundleFolders()[index];
}
}  // namespace

std::string MAnyExtend::CommonProject(const VClientSetting* setting) {
    return FolderAt(setting, 0);
}
std::string MAnyExtend::UIProject(const VClientSetting* setting) {
    return FolderAt(setting, 1);
}
std::string MAnyExtend::ConfigProject(const VClientSetting* setting) {
    return FolderAt(setting, 2);
}
std::string MAnyExtend::CommonProject() {
    return CommonProject(VClientSetting::instance());
}
std::string MAnyExtend::UIProject() {
    return UIProject(VClientSetting::instance());
}
std::string MAnyExtend::ConfigProject() {
    return ConfigProject(VClientSetting::instance());
}

}  // namespace Lurix
