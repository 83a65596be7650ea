// The game's calls into the device SDK. So far: the device's country code and the start of ad loading. The
// other calls come with the device SDK bridge.
#pragma once

#include <string>

namespace Lurix {

class HalcySDKUtil {
  public:
    // The device SDK's agent class.
    static constexpr const char* kAgentClass = "com.plovex.sdk.SDKAgent";

    // The device's country code; empty when there is no device or it does not know.
    static std::string GetGeo();
    // Asks the device SDK, on its UI thread, to start loading ads; once per process.
    static void BeginToLoadAds();
    // Whether the ads were asked for (tests put it back).
    static inline bool adsRequested = false;
};

}  // namespace Lurix
