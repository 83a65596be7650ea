// The game's calls into the device SDK: a static facade over HalcySdk. Without a device every
// call returns its default at once: false, "" (GetGeo: nothing; HalcyGetCheckCtrl: true), or
// nothing sent. The store page and the support mail open through the desktop's opener.
// Declared in the base, since every feature may ask the device; defined beside HalcySdk in
// monetisation, which holds the SDK.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace Lurix {

class HalcySDKUtil {
  public:
    static constexpr const char* kAgentClass = "com.plovex.sdk.SDKAgent";

    // UI: asks the device SDK to start loading ads; once per process.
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
    static std::string HalcyGetOnlineParam(const std::string& key);
    // The advertising id; never logged.
    static std::string HalcyGetAdsId();
    static bool HalcyHasVideo();
    static void HalcyShowVideo();
    static void HalcyShowInterstitial();
    // 1 and 2: the typed interstitial; anything else the plain one.
    static void HalcyShowInterstitial(int32_t type);
    static void HalcyShowNative(int32_t width, int32_t height, int32_t x, int32_t y);
    static void HalcyHideNative();
    // 1: at the top (gravity 48); anything else where the device puts it.
    static void HalcyShowBanner(int32_t type);
    static void HalcyHideBanner();
    static void HalcySetShowHomeAD(bool need2show);
    // The device's country code; empty when there is no device or it does not know.
    static std::string GetGeo();
    // GetGeo as the device answers: nothing when there is no device or no answer.
    static std::optional<std::string> GetGeoOrNothing();
    static bool HasTaskOffer();
    static void ShowTaskOffer(const std::string& enterType);
    static void HalcyShowExit();
    // The tracking-consent dialog exists on another platform only.
    static void ShowATT() {}
    static int32_t GetATT() { return 0; }
    static bool HalcyGetCheckCtrl();
};

}  // namespace Lurix
