// The device SDK's wrapper: starts the ad loading and hands the store its product identifiers.
#pragma once

#include <string>
#include <vector>

#include "game/monetisation/HalcySingleton.h"

namespace Lurix {

class HalcySdk {
  public:
    // The device's billing class.
    static constexpr const char* kBillingClass = "com.plovex.sdk.billing.BillingAgent";

    // Asks the device SDK, on its UI thread, to start loading ads; once per process.
    void InitSDKPlanformAD();
    // Sends the store product identifiers to the store billing.
    void Init();

    // The product identifiers the store is told about. The product table comes with the shop;
    // until then the list is empty.
    std::vector<std::string> ProductIds() const;
};

}  // namespace Lurix
