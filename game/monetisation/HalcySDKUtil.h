// The game's calls into the device SDK. So far: the device's country code. The other calls come
// with the device SDK bridge.
#pragma once

#include <string>

namespace Lurix {

class HalcySDKUtil {
public:
    // The device SDK's agent class.
    static constexpr const char* kAgentClass = "com.plovex.sdk.SDKAgent";

    // The device's country code; empty when there is no device or it does not know.
    static std::string GetGeo();
};

}  // namespace Lurix
