// The device SDK's wrapper.
#include "game/monetisation/HalcySdk.h"

#include "engine/device/DeviceBridge.h"
#include "game/monetisation/HalcySDKUtil.h"

namespace Lurix {

void HalcySdk::InitSDKPlanformAD() {
    HalcySDKUtil::BeginToLoadAds();
}

std::vector<std::string> HalcySdk::ProductIds() const {
    return {};
}

void HalcySdk::Init() {
    engine::Json ids = engine::Json::array();
    for (const auto& id : ProductIds()) ids.push_back(id);
    engine::DeviceBridge::CallStatic(kBillingClass, "init", engine::Json::array({ids}));
}

}  // namespace Lurix
