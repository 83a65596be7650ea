// The device SDK's wrapper: every call the game makes into the device, through the engine's
// device bridge. Each call first checks that a device is there (the current activity); without
// one it returns its default at once (false, empty text, or nothing sent). Calls marked "UI" are
// posted to the device's UI thread and not awaited.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Fields.h"
#include "game/monetisation/HalcySingleton.h"

namespace Lurix {

class HalcySdk {
  public:
    // The maker's SDK agent; every agent method used is static.
    static constexpr const char* kAgentClass = "com.plovex.sdk.SDKAgent";

    HalcySdk();

    // Whether the device's current activity is there.
    bool activity() const;

    // UI: asks the device SDK to start loading ads; once per process.
    void InitSDKPlanformAD();
    // Hands the activity to the purchase bridge, which sends the device the product ids.
    void Init();
    // Starts the store purchase of one product; the outcome comes back as a message.
    void pay(int32_t productKey);
    // UI: the device's exit.
    void Exit();

    // Present for the device SDK; nothing in the game calls them.
    void BeginShowInterstitial();
    void OnLoadAds();
    void StatisticalWindowEvent(const std::string& type);
    std::string GetAreaCode();
    void ShowAndroidToast(const std::string& text);

    // The store identifiers of the Product table as it reads now (by the Monthly event), in table
    // order, empty ones left out.
    std::vector<std::string> ProductIds() const;

    // An agent call (nothing without a device or agent): its answer.
    std::optional<engine::Json> SafeCall(const std::string& method,
                                         const engine::Json& args = engine::Json::array());
    // An agent call posted to the UI thread.
    void SafeCallOnUi(const std::string& method, engine::Json args = engine::Json::array());

    // The native-ad rectangle of the last request, and the last toast.
    int32_t _nativeWidth = 0;
    int32_t _nativeHeight = 0;
    int32_t _nativeX = 0;
    int32_t _nativeY = 0;
    std::string _toastData;

    // Ad loading has been started in this process.
    static inline bool _isInitPlanformAD = false;
};

}  // namespace Lurix
