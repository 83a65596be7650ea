// The game's calls into the device SDK. So far: the device's country code, the start of ad loading, the
// store page and the support mail. The other calls come with the device SDK bridge.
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

    // Where the store page and the support mail go: configuration, not code.
    struct Links {
        std::string storeUrl = "https://store.zuvu.example";
        std::string applicationId = "com.zuvu.cards";
        std::string supportAddress = "support@zuvu.example";
    };
    static Links& links();

    // The store's page of the game: storeUrl + "/store/apps/details?id=" + applicationId.
    static void OpenAppStoreURL();
    static std::string AppStoreURL();
    // The device's mail program on a mail to the support address, the subject naming the product
    // and the device, the body a prompt.
    static void SendEmailToUS();
    static std::string EmailToUSURL();
};

}  // namespace Lurix
