// The framework constants that are computed on first use.
#include "framework/core/VDefine.h"

#include "framework/resources/VClientSetting.h"

namespace Lurix {

const std::string& VDefine::SCENEOBJECT_POOL_ASSET() {
    static const std::string path = [] {
        VClientSetting* setting = VClientSetting::instance();
        const std::string folder =
            setting && !setting->bundleFolders().empty() ? setting->bundleFolders().front() : std::string();
        return folder + "/我是[特批]的TransfromPool允许的假资源地址~";
    }();
    return path;
}

}  // namespace Lurix
