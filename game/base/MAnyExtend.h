// The three bundle project folders of the client setting by role: common, UI and config.
#pragma once

#include <string>

namespace Lurix {

class VClientSetting;

class MAnyExtend {
  public:
    // The folder at that place of the setting's list; empty when the list is shorter (or no setting).
    static std::string CommonProject(const VClientSetting* setting);
    static std::string UIProject(const VClientSetting* setting);
    static std::string ConfigProject(const VClientSetting* setting);
    // The same for the setting the boot loaded.
    static std::string CommonProject();
    static std::string UIProject();
    static std::string ConfigProject();
};

}  // namespace Lurix
