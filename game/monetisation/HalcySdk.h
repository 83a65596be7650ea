// The device SDK's wrapper: starts the ad loading and hands the store its product identifiers.
#pragma once

#include <string>
#include <vector>

#include "game/monetisation/HalcySingleton.h"

namespace Lurix {

class HalcySdk {
  public:
    // Asks the device SDK, on its UI thread, to start loading ads; once per process.
    void InitSDKPlanformAD();
    // Sends the store product identifiers to the store billing.
    void Init();

    // The store identifiers of the Product table as it reads now (by the Monthly event), in table
    // order.
    std::vector<std::string> ProductIds() const;
};

}  // namespace Lurix
